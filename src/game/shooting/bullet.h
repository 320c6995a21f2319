#pragma once

#include <string_view>

#include "engine/scene/transform.h"
#include "game/data/tuning.h"

namespace engine {
class Rigidbody;
}

namespace Korvane::Pellora::Misc {
class PoolManager;
}

namespace Korvane::Pellora::Player::ShootingSystem {

/// A pooled shot. It flies straight on, hurts the first damageable thing that it touches, and goes
/// back to the pool once it is stopped or out of range.
class Bullet : public engine::Component {
public:
    static constexpr std::string_view DISABLE_METHOD_NAME = "Disable";
    static constexpr std::string_view DO_DISABLE_METHOD_NAME = "DoDisable";
    static constexpr int DISABLED_BULLET_LAYER = 12;

    static void Describe(engine::TypeBuilder<Bullet>& type);

    /// The seconds that a shot fired now will fly.
    static float DestroyTime();
    static Misc::PoolManager& PoolManager();

    ShootingSystem::BulletType BulletType = ShootingSystem::BulletType::Level1;
    engine::Ref<engine::TrailRenderer> TrailRenderer;
    engine::Ref<Data::SO::SO_BulletTrail> BulletTrailSO;
    float Damage = 0.0f;
    /// It has been stopped in this flight.
    bool IsUsed = false;

    void Shoot(const engine::Quat& muzzleRotation);

    /// Stops the bullet. However often it is called, the bullet goes back once, in the next frame.
    void Disable();
    void DoDisable();

protected:
    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleTriggerEntered(engine::Collider& other) override;

private:
    void CancelTimers();
    bool HasTrail() const;

    Data::VO::BulletData bulletData_;
    engine::Ref<engine::Rigidbody> rigidBody_;
};

}  // namespace Korvane::Pellora::Player::ShootingSystem
