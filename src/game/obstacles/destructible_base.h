#pragma once

#include "game/shooting/i_damageable.h"
#include "game/ui/world_labels.h"

namespace Korvane::Pellora::Core::Collectible {
class CollectibleHandler;
}

namespace Korvane::Pellora::Player::ShootingSystem {
class Bullet;
}

namespace Korvane::Pellora::Core::Obstacle {

/// An obstacle that bullets wear down until it breaks. On its own it ignores the character.
class DestructibleBase : public IDamageable {
public:
    static void Describe(engine::TypeBuilder<DestructibleBase>& type);

    float health = 0.0f;
    bool DoAnimateOnHit = true;
    int damage = 5;
    engine::Ref<HealthUI> healthUI;

    void TakeDamage(float amount) override;
    bool IsAttackable() const override { return !IsDeath(); }
    bool IsDeath() const override { return isDeath_; }

    virtual void BreakApart();
    void Disappear();

    /// Away from the oncoming character.
    void PushObstacleBack(float amount);

protected:
    void HandleCreated() override;
    void HandleTriggerEntered(engine::Collider& other) override;

    virtual void HandleCharacterContact(Collectible::CollectibleHandler& /*character*/) {}
    virtual void HandleBulletContact(const Player::ShootingSystem::Bullet& /*bullet*/) {}

    void ShowHealth();
    void HideHealth();

private:
    bool isDeath_ = false;
};

}  // namespace Korvane::Pellora::Core::Obstacle
