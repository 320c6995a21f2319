/*
 * Loops a fade of a canvas group by restarting one tween sequence each time it completes. Starting
 * and disabling both go through `EndSequence`, so that one sequence at most drives the group.
 */
#include "core/effects/kor_continuous_canvas_group_fade_in_out_effect.h"

#include "engine/ui/ui_tweens.h"

namespace Korvane::Engine::Effects {

void KorContinuousCanvasGroupFadeInOutEffect::Describe(
    engine::TypeBuilder<KorContinuousCanvasGroupFadeInOutEffect>& type) {
    type.Field("fadeInDuration", &KorContinuousCanvasGroupFadeInOutEffect::fadeInDuration_)
        .Field("fadeOutDuration", &KorContinuousCanvasGroupFadeInOutEffect::fadeOutDuration_)
        .Field("canvasGroup", &KorContinuousCanvasGroupFadeInOutEffect::canvasGroup_);
}

engine::Ref<engine::CanvasGroup> KorContinuousCanvasGroupFadeInOutEffect::CanvasGroup() {
    // Looked up on first use and then kept; a search that finds nothing is repeated on the next
    // call.
    if (!canvasGroup_) {
        canvasGroup_ = GetComponent<engine::CanvasGroup>();
    }
    return canvasGroup_;
}

void KorContinuousCanvasGroupFadeInOutEffect::StartEffect() {
    // Without this the old sequence would go on fading the same group beside the new one.
    EndSequence();
    engine::CanvasGroup& group = *CanvasGroup();
    // The durations are read here, so a change to them takes effect when the sequence is next
    // built, not when it loops.
    fadeSequence_ = engine::Tweens::Sequence()
                        .Append(engine::Tweens::Fade(group, 0.0f, fadeInDuration_))
                        .Append(engine::Tweens::Fade(group, 1.0f, fadeOutDuration_))
                        .WithTimeMode(engine::TimeMode::Unscaled)
                        .OnComplete([this] { fadeSequence_.Restart(); });
}

void KorContinuousCanvasGroupFadeInOutEffect::RestartEffect() {
    // Keeps a call from starting the effect when no sequence is active, such as after it was
    // disabled.
    if (fadeSequence_.IsActive()) {
        StartEffect();
    }
}

void KorContinuousCanvasGroupFadeInOutEffect::EndSequence() {
    // Completing the sequence would set it off again.
    if (fadeSequence_.IsActive() && canvasGroup_) {
        // A fade cut off at 0.3 would otherwise leave the group at 0.3.
        canvasGroup_->Alpha = 1.0f;
    }
    fadeSequence_.Kill();
}

}  // namespace Korvane::Engine::Effects
