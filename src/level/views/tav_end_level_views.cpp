/*
 * Drives the panels that appear when a level is failed or won. A message from the level starts a
 * delay, then the panel fades in, and a button click hides it and publishes a request for the next
 * level or a restart. The panels load nothing themselves, so something else must answer those
 * requests.
 */
#include "level/views/tav_end_level_views.h"

#include "core/effects/kor_effects_player.h"
#include "core/messaging/listen.h"
#include "engine/async/timers.h"

namespace Korvane::HyperCasual::Presentation::View::Level {

void TavEndLevelViewBase::Describe(engine::TypeBuilder<TavEndLevelViewBase>& type) {
    type.Base<TavBaseView>()
        .Field("defaultShowViewDelaySeconds", &TavEndLevelViewBase::DefaultShowViewDelaySeconds)
        .Field("nextButton", &TavEndLevelViewBase::NextButton)
        .Field("restartButton", &TavEndLevelViewBase::RestartButton);
}

void TavEndLevelViewBase::ShowWithDelay(std::optional<engine::TimeSpan> delay) {
    // Only a missing delay selects the default. A given delay of zero is kept and does not turn
    // into 0.75 seconds.
    const float seconds = delay ? engine::ToSeconds(*delay) : DefaultShowViewDelaySeconds;
    // Tied to the view's lifetime, because the callback holds a plain pointer to the view.
    engine::Timer(seconds, [this] { Show(); }).AddTo(Lifetime());
}

void TavEndLevelViewBase::HandleStarted() {
    RegisterEventHandlers();
    Hide();
}

void TavEndLevelViewBase::RegisterEventHandlers() {
    if (NextButton) {
        NextButton->Clicked().Subscribe([this] { HandleOnNextButtonClick(); }).AddTo(clicks_);
    }
    if (RestartButton) {
        RestartButton->Clicked().Subscribe([this] { HandleOnRestartButtonClick(); }).AddTo(clicks_);
    }
}

void TavEndLevelViewBase::HideAndLoadNext() {
    // Hide only starts the fade, so the message goes out while the panel is still visible.
    Hide();
    Reactive::KorMessageBus::Publish<TavLevelEvents::OnLoadNext>();
}

void TavEndLevelViewBase::HideAndRestart() {
    Hide();
    Reactive::KorMessageBus::Publish<TavLevelEvents::OnRestart>();
}

void TavFailLevelView::RegisterEventHandlers() {
    // The base call connects the buttons; without it clicks on this panel would do nothing.
    TavEndLevelViewBase::RegisterEventHandlers();
    Listen<TavLevelEvents::OnFail>(
        *this, [this](const TavLevelEvents::OnFail& message) { HandleOnFailLevelEvent(message); });
}

void TavFailLevelView::HandleOnFailLevelEvent(const TavLevelEvents::OnFail& message) {
    ShowWithDelay(message.ShowViewDelaySeconds);
}

void TavSuccessLevelView::RegisterEventHandlers() {
    TavEndLevelViewBase::RegisterEventHandlers();
    Listen<TavLevelEvents::OnSuccess>(*this, [this](const TavLevelEvents::OnSuccess& message) {
        HandleOnSuccessLevelEvent(message);
    });
}

void TavSuccessLevelView::HandleOnSuccessLevelEvent(const TavLevelEvents::OnSuccess& message) {
    // Looked up at each success, and played at once while the panel still waits for its delay.
    if (const auto effects = engine::SceneObject::FindFirst<Engine::Effects::KorEffectsPlayer>()) {
        if (message.EffectsPlayerPosition) {
            effects->PlayAt(*message.EffectsPlayerPosition);
        } else {
            effects->Play();
        }
    }
    ShowWithDelay(message.ShowViewDelaySeconds);
}

}  // namespace Korvane::HyperCasual::Presentation::View::Level
