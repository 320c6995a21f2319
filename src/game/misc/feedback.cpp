/*
 * Answers game events with sound, haptics, particles and tweens. Sound and haptics ask the data
 * manager for their switch first, through the locator current at that moment. `Pulse`, `Punch` and
 * `FlyAway` complete the target's running tweens before they start their own.
 */
#include "game/misc/feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/input/haptics.h"
#include "game/data/data_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/locator/singleton.h"

namespace Korvane::Pellora::Feedback {

namespace Tweens = engine::Tweens;
using engine::Transform;
using engine::Vec3;

namespace {

void ScaleThereAndBack(Transform& target, const Vec3& scale, float seconds) {
    // Two yoyo loops are one trip out and one back, so the whole takes twice `seconds`.
    Tweens::Scale(target, scale, seconds).WithLoops(2, engine::Looping::Yoyo);
}

}  // namespace

void Play(Sound sound, const engine::Component& speaker) {
    const Singleton& managers = *Singleton::Instance();
    if (managers.DataManager()->IsSoundOn()) {
        (*managers.SoundManager().*sound)(speaker.GetComponent<engine::AudioSource>());
    }
}

void Vibrate() {
    if (Singleton::Instance()->DataManager()->IsHapticOn()) {
        engine::Haptics::Pulse(engine::Impact::Medium);
    }
}

void ShowHit(const engine::Component& bullet) {
    // Half a unit back along the world's forward axis, whichever way the bullet is turned.
    Singleton::Instance()->VfxManager()->CreateHitVfx(bullet.GetTransform().Position() -
                                                      engine::kForward * 0.5f);
}

void Pulse(Transform& target, float scale, float seconds) {
    Tweens::Complete(target);
    ScaleThereAndBack(target, Vec3(scale), seconds);
}

void Punch(Transform& target, const Vec3& factor) {
    // The scale is read afterwards, or quick hits would make the target grow for good.
    Tweens::Complete(target);
    // A factor of 1.2 takes a target of scale 2 to 2.4 and back, in 0.16 seconds altogether.
    ScaleThereAndBack(target, target.LocalScale() * factor, 0.08f);
}

void ShrinkAway(Transform& target, float seconds, engine::Ease ease) {
    // The scale stays at zero afterwards, so whoever shows the object again must restore it.
    Tweens::Scale(target, 0.0f, seconds).WithEase(ease).OnComplete([&target] {
        target.GetSceneObject().SetActive(false);
    });
}

engine::Tween FlyAway(Transform& target, float swell, float height, float seconds) {
    Tweens::Complete(target);
    // Both scale steps build on this one value: with a `swell` of 1.5, a target of scale 1 goes to
    // 1.5, then to 0.7 wide and 1.3 tall.
    const Vec3 scale = target.LocalScale();
    return Tweens::Sequence()
        .Append(Tweens::Scale(target, scale * swell, 0.1f))
        .Append(Tweens::Scale(target, scale + Vec3(-0.3f, 0.3f, 0.0f), 0.1f))
        .Append(Tweens::LocalMoveY(target, target.LocalPosition().y + height, seconds));
}

}  // namespace Korvane::Pellora::Feedback
