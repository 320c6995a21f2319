#pragma once

#include "game/table/pen_controller.h"

namespace Korvane::Pellora::Core::Table {

/// Sends the pen for each track bead that its trigger touches.
class PenPhysicsController : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<PenPhysicsController>& type);

    engine::Ref<Collectible::CollectibleHandler> CollectibleHandler;
    engine::Ref<Table::PenController> PenController;
    engine::Ref<Player::PlayerAnimationController> PlayerAnimationController;
    /// The bead picked last.
    engine::Ref<Collectible::CollectibleBean> OldBead;

    /// Leaves the bead where it is if the table is full, or another pen has it.
    void CollectBead(Collectible::CollectibleBean& bead);

protected:
    void HandleTriggerEntered(engine::Collider& other) override;
};

}  // namespace Korvane::Pellora::Core::Table
