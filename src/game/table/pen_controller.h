#pragma once

#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Player {
class PlayerAnimationController;
}

namespace Korvane::Pellora::Core::Table {

/// The pen: it jumps to a bead on the track, carries it to the table and returns to rest. Errands
/// may overlap, and one that has begun is finished even if the pen is swapped for another.
class PenController : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<PenController>& type);

    float JumpPower = 0.0f;
    engine::Ref<Collectible::CollectibleHandler> CollectibleHandler;
    engine::Ref<Player::PlayerAnimationController> PlayerAnimationController;
    engine::Ref<engine::Transform> PenTip;

    const engine::Vec3& StartingPoint() const { return startingPoint_; }
    bool IsPlacing() const { return placements_ > 0; }

    void PickBead(engine::Ref<Collectible::CollectibleBean> bead,
                  engine::Ref<engine::Transform> placePoint);
    void PlaceBeadToTable(engine::Ref<Collectible::CollectibleBean> bead,
                          engine::Ref<engine::Transform> placePoint);
    void MoveToIdle();

protected:
    void HandleCreated() override;

private:
    void DropBead(Collectible::CollectibleBean& bead);
    void EndPlacement();

    engine::Vec3 startingPoint_{0.0f};
    int placements_ = 0;
    engine::SerialDisposable moveDispose_;
};

}  // namespace Korvane::Pellora::Core::Table
