#pragma once

#include "engine/ui/button.h"
#include "level/views/tav_base_view.h"

namespace Korvane::HyperCasual::Presentation::View::Level {

/// What is on the screen until the player starts the level.
class TavStartLevelViewBase : public TavBaseView {
public:
    static void Describe(engine::TypeBuilder<TavStartLevelViewBase>& type);

    /// Starts the level at once, and never shows the view.
    bool IsAutoSkipEnabled = false;

    void Show() override;

    /// Hides the view and publishes `OnStart`.
    virtual void StartLevel();

protected:
    void HandleStarted() override;
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() {}
    virtual void HandleOnLoadLevelEvent() { Show(); }
};

/// Starts the level on the first press that is not meant for a button, a panel or an ad.
class TavStartLevelView : public TavStartLevelViewBase {
public:
    /// Cleared each time the view is enabled.
    bool IsInvokedStartLevel = false;

    void StartLevel() override;

protected:
    void HandleEnabled() override { IsInvokedStartLevel = false; }

private:
    void HandleFrame() override;
};

/// Starts the level when its button is clicked.
class TavStartLevelButtonView : public TavStartLevelViewBase {
public:
    static void Describe(engine::TypeBuilder<TavStartLevelButtonView>& type);

    engine::Ref<engine::Button> Button;

protected:
    void RegisterEventHandlers() override;
    void UnRegisterEventHandlers() override { click_.Dispose(); }

private:
    engine::Subscription click_;
};

}  // namespace Korvane::HyperCasual::Presentation::View::Level
