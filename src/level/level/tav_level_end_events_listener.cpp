/*
 * Routes level messages: a success or a fail is answered with OnEnd, while OnLoadNext and
 * OnRestart become calls on the load service. That service is looked up on the same object before
 * the subscriptions are made. It moves the level record on where needed and loads the scene.
 */
#include "level/level/tav_level_end_events_listener.h"

#include "core/messaging/listen.h"
#include "level/events/tav_level_events.h"

namespace Korvane::HyperCasual::Level::Events::Listener {

void TavLevelEndEventsListener::Construct(const KorDependencies& dependencies) {
    LevelLoadService = dependencies.Get<ITavLevelLoadService>(0);
}

void TavLevelEndEventsListener::HandleStarted() {
    Construct({GetComponent<ITavLevelLoadService>()});
    RegisterEventHandlers();
}

void TavLevelEndEventsListener::RegisterEventHandlers() {
    // The lambdas call virtual handlers, so a subclass changes a reaction by overriding it,
    // without subscribing again.
    Listen<TavLevelEvents::OnFail>(*this, [this] { HandleOnFailLevelEvent(); });
    Listen<TavLevelEvents::OnLoadNext>(*this, [this] { HandleOnLoadNextLevelEvent(); });
    Listen<TavLevelEvents::OnRestart>(*this, [this] { HandleOnRestartLevelEvent(); });
    Listen<TavLevelEvents::OnSuccess>(*this, [this] { HandleOnSuccessLevelEvent(); });
}

void TavLevelEndEventsListener::HandleOnFailLevelEvent() {
    // Sent with default values, so it carries no view delay.
    Reactive::KorMessageBus::Publish<TavLevelEvents::OnEnd>();
}

void TavLevelEndEventsListener::HandleOnSuccessLevelEvent() {
    Reactive::KorMessageBus::Publish<TavLevelEvents::OnEnd>();
}

void TavLevelEndEventsListener::HandleOnLoadNextLevelEvent() {
    if (LevelLoadService) {
        LevelLoadService->LoadNextLevel();
    }
}

void TavLevelEndEventsListener::HandleOnRestartLevelEvent() {
    if (LevelLoadService) {
        LevelLoadService->RestartLevel();
    }
}

}  // namespace Korvane::HyperCasual::Level::Events::Listener
