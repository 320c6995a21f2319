#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "level/events/tav_level_events.h"
#include "level/views/tav_base_view.h"

namespace Korvane::HyperCasual::Presentation::View::Level {

/// A panel that begins hidden, shows a little after the level has ended, and asks for the next
/// level or the same one again.
class TavEndLevelViewBase : public TavBaseView {
public:
    static void Describe(engine::TypeBuilder<TavEndLevelViewBase>& type);

    float DefaultShowViewDelaySeconds = 0.75f;
    // Either may be missing.
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> RestartButton;

    /// With no `delay`, after the default one.
    virtual void ShowWithDelay(std::optional<engine::TimeSpan> delay);

protected:
    using TavLevelEvents = HyperCasual::Level::Events::TavLevelEvents;

    void HandleStarted() override;
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { clicks_.Clear(); }
    virtual void HandleOnNextButtonClick() {}
    virtual void HandleOnRestartButtonClick() {}

    void HideAndLoadNext();
    void HideAndRestart();

private:
    engine::CompositeDisposable clicks_;
};

class TavFailLevelView : public TavEndLevelViewBase {
protected:
    void RegisterEventHandlers() override;
    void HandleOnNextButtonClick() override { HideAndLoadNext(); }
    void HandleOnRestartButtonClick() override { HideAndRestart(); }

    virtual void HandleOnFailLevelEvent(const TavLevelEvents::OnFail& message);
};

/// It also plays the scene's effects, if there are any.
class TavSuccessLevelView : public TavEndLevelViewBase {
protected:
    void RegisterEventHandlers() override;
    void HandleOnNextButtonClick() override { HideAndLoadNext(); }
    void HandleOnRestartButtonClick() override { HideAndRestart(); }

    virtual void HandleOnSuccessLevelEvent(const TavLevelEvents::OnSuccess& message);
};

}  // namespace Korvane::HyperCasual::Presentation::View::Level
