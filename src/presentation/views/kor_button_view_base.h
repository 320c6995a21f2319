#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace Korvane::Engine::Presentation::View {

/// The behaviour of the button on its object: a click punches it, and the action follows the punch.
/// A second click during the punch takes the place of the first.
class KorButtonViewBase : public engine::Component {
public:
    engine::Ref<engine::Button> Button;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers();

    virtual void HandleOnClick() = 0;
    virtual void HandleOnClickWithAnimation();

private:
    engine::Subscription clicks_;
    engine::Tween tween_;
};

}  // namespace Korvane::Engine::Presentation::View
