/*
 * Turns trigger contacts into errands for the pen. A bead that is new to it is collected at once,
 * or tried once more after a short wait if the table is full.
 */
#include "game/table/pen_physics_controller.h"

#include "engine/physics/collider.h"
#include "game/misc/feedback.h"
#include "game/player/player_animation_controller.h"

namespace Korvane::Pellora::Core::Table {

using Collectible::CollectibleBean;

namespace {

/// How long a bead waits for a full table to give way to the next.
constexpr float kRetrySeconds = 0.35f;

}  // namespace

void PenPhysicsController::Describe(engine::TypeBuilder<PenPhysicsController>& type) {
    type.Field("CollectibleHandler", &PenPhysicsController::CollectibleHandler)
        .Field("PenController", &PenPhysicsController::PenController)
        .Field("PlayerAnimationController", &PenPhysicsController::PlayerAnimationController);
}

void PenPhysicsController::HandleTriggerEntered(engine::Collider& other) {
    const auto bead = other.GetComponent<CollectibleBean>();
    if (!bead || bead->Collected) {
        return;
    }
    if (OldBead) {
        OldBead->GetSceneObject().SetActive(false);
    }
    if (CollectibleHandler->IsFull()) {
        // CollectBead tests everything again, since during the wait another pen may have taken the
        // bead, or the table may still be full.
        After(kRetrySeconds, [this, bead] { CollectBead(*bead); });
    } else {
        CollectBead(*bead);
    }
}

void PenPhysicsController::CollectBead(CollectibleBean& bead) {
    if (bead.Collected || CollectibleHandler->IsFull()) {
        return;
    }
    // The matching StartAnimator comes from the pen controller when its last open errand ends.
    PlayerAnimationController->StopAnimator();
    OldBead = &bead;
    // Marked before the pen sets out, so that another contact with this bead is ignored.
    bead.Collected = true;
    bead.DisableCollider();
    PenController->PickBead(&bead, CollectibleHandler->NextPlace());
    Feedback::Vibrate();
    Feedback::Play(&Misc::SoundManager::PlayBeadCollectSound, bead);
}

}  // namespace Korvane::Pellora::Core::Table
