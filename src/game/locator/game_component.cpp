/*
 * Hands the timer to the component's disposables, so clearing those also drops pending calls.
 */
#include "game/locator/game_component.h"

#include "engine/async/timers.h"

namespace Korvane::Pellora {

void GameComponent::After(float seconds, std::function<void()> callback) {
    engine::Timer(seconds, std::move(callback)).AddTo(disposables_);
}

}  // namespace Korvane::Pellora
