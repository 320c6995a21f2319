/*
 * Passes the engine's finger events on to the message bus as a start, a drag for each update, and
 * an end. The three subscriptions sit among the component's disposables and end with them.
 */
#include "game/misc/player_swerve.h"

#include "engine/input/input.h"
#include "game/misc/touch_events.h"

namespace Korvane::Vantrel {

namespace Input = engine::Input;
namespace KorMessageBus = Reactive::KorMessageBus;
using TouchStates = TouchEvents::TouchStates;

void PlayerSwerve::Describe(engine::TypeBuilder<PlayerSwerve>& type) {
    type.Field("speedMultiplier", &PlayerSwerve::speedMultiplier_);
}

void PlayerSwerve::RegisterEventHandlers() {
    Input::FingerDown().Subscribe(&OnFingerDown).AddTo(Disposables());
    Input::FingerUpdated()
        .Subscribe([this](const engine::Touch& finger) { OnFingerUpdate(finger); })
        .AddTo(Disposables());
    Input::FingerUp().Subscribe(&OnFingerUp).AddTo(Disposables());
}

void PlayerSwerve::OnFingerDown() {
    KorMessageBus::Publish<TouchStates::OnSwerveStart>();
}

void PlayerSwerve::OnFingerUpdate(const engine::Touch& finger) const {
    // Updates that come while `IsHeld` is false are dropped and never reach listeners as drags.
    if (Input::IsHeld()) {
        TouchStates::OnSwerve swerve;
        // With a multiplier of 0.5, a move of (10, -4) is sent as (5, -2).
        swerve.vector2 = finger.Delta * speedMultiplier_;
        KorMessageBus::Publish(swerve);
    }
}

void PlayerSwerve::OnFingerUp() {
    KorMessageBus::Publish<TouchStates::OnSwerveEnd>();
}

}  // namespace Korvane::Vantrel
