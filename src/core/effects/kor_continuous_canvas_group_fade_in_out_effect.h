#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Korvane::Engine::Effects {

/// Fades a canvas group away and back, over and over, in unscaled time. Disabled, it leaves the
/// group opaque.
class KorContinuousCanvasGroupFadeInOutEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorContinuousCanvasGroupFadeInOutEffect>& type);

    /// The one that data names, or else the one on this object.
    engine::Ref<engine::CanvasGroup> CanvasGroup();

    void StartEffect();
    void RestartEffect();
    /// Pauses where it is.
    void StopEffect() { fadeSequence_.Pause(); }

protected:
    void HandleEnabled() override { StartEffect(); }
    void HandleDisabled() override { EndSequence(); }

private:
    void EndSequence();

    /// The way to transparent, which comes first.
    float fadeInDuration_ = 0.5f;
    float fadeOutDuration_ = 0.5f;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Tween fadeSequence_;
};

}  // namespace Korvane::Engine::Effects
