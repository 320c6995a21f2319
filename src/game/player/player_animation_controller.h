#pragma once

#include "game/locator/game_component.h"

namespace engine {
class Animator;
}

namespace Korvane::Pellora::Core::Gate {
class IncrementalGate;
}

namespace Korvane::Pellora::Player {

/// Sets the triggers of the character's animator as it meets gates, obstacles and the finish.
class PlayerAnimationController : public GameComponent {
public:
    const engine::Ref<engine::Animator>& Animator() const { return animator_; }
    bool IsOnFinish() const { return isOnFinish_; }

    /// Leaves "Idle" set.
    void ResetAllTriggers();
    /// Returns to the default pose and holds it, so that the pen can be moved freely.
    void StopAnimator();
    void StartAnimator();
    void PlayGateAnimation(const Core::Gate::IncrementalGate& gate);

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleTriggerEntered(engine::Collider& other) override;
    void RegisterEventHandlers() override;

private:
    void OnStartEvent();
    void OnSuccessEvent();
    void Play(const char* trigger);

    engine::Ref<engine::Animator> animator_;
    bool isOnFinish_ = false;
};

}  // namespace Korvane::Pellora::Player
