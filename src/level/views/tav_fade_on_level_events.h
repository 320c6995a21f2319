#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Korvane::HyperCasual::UserInterface {

/// Fades a canvas group in when the level starts, and out for good when it ends.
class TavFadeOnLevelEvents : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavFadeOnLevelEvents>& type);

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleDestroyed() override;

private:
    void HandleOnStart();
    void HandleOnEnd();
    engine::Tween Fade(float from, float to);

    /// When data names none, the one on its own object.
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Tween fade_;
};

}  // namespace Korvane::HyperCasual::UserInterface
