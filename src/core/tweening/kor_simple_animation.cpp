#include "core/tweening/kor_simple_animation.h"

#include <algorithm>

namespace Korvane::Animation {

using engine::AnimationClip;
using engine::Ref;

void KorSimpleAnimation::Describe(engine::TypeBuilder<KorSimpleAnimation>& type) {
    type.Field("Player", &KorSimpleAnimation::Player)
        .Field("FadeDuration", &KorSimpleAnimation::FadeDuration)
        .Field("Clips", &KorSimpleAnimation::Clips)
        .Field("IsPlayOnCreate", &KorSimpleAnimation::IsPlayOnCreate)
        .Field("IsPlayOnStart", &KorSimpleAnimation::IsPlayOnStart);
}

void KorSimpleAnimation::HandleCreated() {
    if (IsPlayOnCreate) {
        PlayOnStartup();
    }
}

void KorSimpleAnimation::HandleStarted() {
    if (IsPlayOnStart && !IsPlayOnCreate) {
        PlayOnStartup();
    }
}

void KorSimpleAnimation::PlayOnStartup() {
    if (!Clips.empty()) {
        PlayAnimation(Clips.front()->AssetName());
    }
}

void KorSimpleAnimation::PlayAnimation(Ref<AnimationClip> clip) {
    CurrentState = Player->Play(clip, FadeDuration);
}

void KorSimpleAnimation::PlayAnimation(std::string_view clipName) {
    if (const Ref<AnimationClip> clip = GetAnimationClipByName(clipName)) {
        Player->Stop();
        PlayAnimation(clip);
    }
}

void KorSimpleAnimation::PlayMixer(const engine::LinearMixer& transition) {
    CurrentState = Player->Play(transition, FadeDuration);
}

void KorSimpleAnimation::PlayMixer(const engine::LinearMixer& transition, float speed) {
    PlayMixer(transition);
    CurrentState->Speed = speed;
}

Ref<AnimationClip> KorSimpleAnimation::GetAnimationClipByName(std::string_view clipName) const {
    const auto found = std::ranges::find_if(
        Clips, [&](const auto& clip) { return clip && clip->AssetName() == clipName; });
    return found == Clips.end() ? nullptr : *found;
}

}  // namespace Korvane::Animation
