/*
 * Repeats a tweened hop on a timer, each hop rising and falling within one `BounceTime`.
 */
#include "core/effects/kor_bounce_effect.h"

#include "engine/async/timers.h"
#include "engine/tween/tweens.h"

namespace Korvane::Engine::Effects {

void KorBounceEffect::Describe(engine::TypeBuilder<KorBounceEffect>& type) {
    type.Field("bounceTime", &KorBounceEffect::BounceTime)
        .Field("bounceHeight", &KorBounceEffect::BounceHeight);
}

void KorBounceEffect::StartBounce() {
    WhenBounce();
    repetition_ = engine::Interval(BounceTime, [this] { WhenBounce(); });
}

void KorBounceEffect::StopBounce() {
    // Ends only the repetition; `hop_` is left running so that the object comes back down.
    repetition_.Dispose();
}

void KorBounceEffect::WhenBounce() {
    namespace Tweens = engine::Tweens;

    // A hop that set off just before the last one landed would make the object creep upwards.
    hop_.Complete();

    engine::Transform& transform = GetTransform();
    // Read after the last hop has been completed, so this is the landing height and not a point in
    // mid-air.
    const float ground = transform.Position().y;
    // With the ground at 2 and the default values, the object rises to 3 in 0.25 seconds and falls
    // back to 2 in another 0.25.
    const float half = BounceTime * 0.5f;
    hop_ = Tweens::Sequence()
               .Append(Tweens::MoveY(transform, ground + BounceHeight, half)
                           .WithEase(engine::Ease::OutQuad))
               .Append(Tweens::MoveY(transform, ground, half).WithEase(engine::Ease::InQuad));
}

}  // namespace Korvane::Engine::Effects
