/*
 * Runs the pen's errands as a chain in which each stage starts the next: a jump to the bead, a
 * short carry that follows the place, the drop, and a jump back to rest. The drop hands the bead's
 * position to the collectible handler, which adds pooled beads from there. A count of open errands
 * spans the chain, so the player's animator restarts when the last of them ends.
 */
#include "game/table/pen_controller.h"

#include "engine/async/timers.h"
#include "game/misc/feedback.h"
#include "game/player/player_animation_controller.h"

namespace Korvane::Pellora::Core::Table {

namespace Tweens = engine::Tweens;
using Collectible::CollectibleBean;
using engine::Ref;
using engine::Transform;

namespace {

constexpr float kJumpSeconds = 0.25f;
constexpr float kCarrySeconds = 0.15f;

}  // namespace

void PenController::Describe(engine::TypeBuilder<PenController>& type) {
    type.Field("JumpPower", &PenController::JumpPower)
        .Field("CollectibleHandler", &PenController::CollectibleHandler)
        .Field("PlayerAnimationController", &PenController::PlayerAnimationController)
        .Field("PenTip", &PenController::PenTip);
}

void PenController::HandleCreated() {
    startingPoint_ = GetTransform().LocalPosition();
}

void PenController::PickBead(Ref<CollectibleBean> bead, Ref<Transform> placePoint) {
    // Counted before the running tween is completed. If that is the return jump of an earlier
    // errand, its end lowers the count from 2 to 1, not to 0, and the animator stays stopped.
    ++placements_;
    Tweens::Complete(GetTransform());
    Tweens::Jump(GetTransform(), bead->GetTransform().Position(), JumpPower, kJumpSeconds)
        .OnComplete([this, bead, placePoint] {
            Transform& carried = bead->GetTransform();
            carried.SetParent(&GetTransform());
            // Copying the tip's local pose puts the bead at the tip as long as PenTip is a direct
            // child of the pen.
            carried.SetLocalPosition(PenTip->LocalPosition());
            carried.SetLocalRotation(PenTip->LocalRotation());
            PlaceBeadToTable(bead, placePoint);
        });
}

void PenController::PlaceBeadToTable(Ref<CollectibleBean> bead, Ref<Transform> placePoint) {
    Transform& pen = GetTransform();
    Tweens::LocalRotate(pen, {0.0f, 55.0f, 0.0f}, kJumpSeconds);
    pen.Translate(engine::kUp * JumpPower, engine::Space::World);
    // Reads the place anew each frame because it moves with the table. The share of the remaining
    // distance covered per frame grows with time: after 0.15 s it is 0.8 * 0.15 = 0.12.
    moveDispose_ = engine::EveryFrame([&pen, placePoint, elapsed = 0.0f]() mutable {
        elapsed += engine::Time::DeltaTime();
        pen.SetPosition(
            engine::Lerp(pen.Position(), placePoint->Position(), engine::Clamp01(0.8f * elapsed)));
    });
    After(kCarrySeconds, [this, bead] { DropBead(*bead); });
}

void PenController::DropBead(CollectibleBean& bead) {
    // The follow must end first, or it would pull against the jump back to rest.
    moveDispose_.Dispose();
    bead.GetSceneObject().SetActive(false);
    CollectibleHandler->AddNewCollectibles(
        bead, CollectibleHandler->TableBase->CollectiblePlacementCount);
    MoveToIdle();
    Feedback::Play(&Misc::SoundManager::PlayBeadPlaceSound, *this);
}

void PenController::MoveToIdle() {
    Tweens::LocalRotate(GetTransform(), engine::Vec3(0.0f), 0.24f);
    Tweens::LocalJump(GetTransform(), startingPoint_, JumpPower, kJumpSeconds).OnComplete([this] {
        EndPlacement();
    });
}

void PenController::EndPlacement() {
    // MoveToIdle can also be called without an errand, so the count is kept from going below zero.
    if (placements_ > 0 && --placements_ == 0) {
        GetComponentInParent<Player::PlayerAnimationController>()->StartAnimator();
    }
}

}  // namespace Korvane::Pellora::Core::Table
