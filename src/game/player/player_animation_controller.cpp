/*
 * Turns level events, collider contacts and gate calls into animator triggers. Play is the shared
 * path: it runs ResetAllTriggers before setting its own trigger, so that an obstacle or finish
 * trigger still pending does not fire later. Success sets isOnFinish_, which silences contacts
 * until the next level start clears it.
 */
#include "game/player/player_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/gates/incremental_gate.h"
#include "game/locator/tav_core_events.h"

namespace Korvane::Pellora::Player {

void PlayerAnimationController::HandleCreated() {
    animator_ = GetComponent<engine::Animator>();
}

void PlayerAnimationController::HandleStarted() {
    GameComponent::HandleStarted();
    ResetAllTriggers();
}

void PlayerAnimationController::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>([this] { OnStartEvent(); });
    Subscribe<TavLevelEvents::OnSuccess>([this] { OnSuccessEvent(); });
}

void PlayerAnimationController::OnStartEvent() {
    StartAnimator();
    isOnFinish_ = false;
}

void PlayerAnimationController::OnSuccessEvent() {
    // StopAnimator may have disabled the animator, so it is enabled before the finish trigger is
    // set.
    StartAnimator();
    Play("Finish");
    isOnFinish_ = true;
}

void PlayerAnimationController::HandleTriggerEntered(engine::Collider& other) {
    // Contacts after success must not replace the finish animation.
    if (isOnFinish_) {
        return;
    }
    if (other.GetSceneObject().HasTag("Obstacle")) {
        Play("Obstacle");
    } else if (other.GetSceneObject().HasTag("Finish")) {
        Play("FinishRun");
    }
}

void PlayerAnimationController::ResetAllTriggers() {
    for (const char* trigger : {"Obstacle", "Gate", "Finish", "FinishRun"}) {
        animator_->ResetTrigger(trigger);
    }
    animator_->SetTrigger("Idle");
}

void PlayerAnimationController::StopAnimator() {
    animator_->Rebind();
    animator_->SetEnabled(false);
}

void PlayerAnimationController::StartAnimator() {
    animator_->SetEnabled(true);
}

void PlayerAnimationController::PlayGateAnimation(const Core::Gate::IncrementalGate& gate) {
    Play(gate.IsPositive() ? "Gate" : "GateRed");
}

void PlayerAnimationController::Play(const char* trigger) {
    // This sets "Idle" as well, so the requested trigger is set beside it, not in place of it.
    ResetAllTriggers();
    animator_->SetTrigger(trigger);
}

}  // namespace Korvane::Pellora::Player
