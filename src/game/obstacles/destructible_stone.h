#pragma once

#include <vector>

#include "game/obstacles/destructible_base.h"

namespace engine {
class MeshRenderer;
}

namespace Korvane::Pellora::Core::Obstacle {

/// A stone that shatters, and drops what lay on it.
class DestructibleStone : public DestructibleBase {
public:
    static void Describe(engine::TypeBuilder<DestructibleStone>& type);

    float DestructForce = 20.0f;
    std::vector<engine::Ref<engine::Transform>> ItemsOnTop;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    /// Running into it empties the table and wins the level.
    bool IsBonusObstacle = false;
    /// Its pieces, hidden until it breaks.
    std::vector<engine::Ref<engine::Transform>> Fractures;

    void BreakApart() override;
    void ThrowTheItemsDown();

protected:
    void HandleValidated() override { ShowHealth(); }
    void HandleCharacterContact(Collectible::CollectibleHandler& character) override;
    void HandleBulletContact(const Player::ShootingSystem::Bullet& bullet) override;
};

}  // namespace Korvane::Pellora::Core::Obstacle
