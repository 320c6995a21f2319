/*
 * Carries a pooled bullet through one flight. Enabling it clears the state of the last flight,
 * Shoot launches it and starts the range timer, and a hit or that timer leads to Disable, which
 * marks it used and leaves the return to the pool to DoDisable.
 */
#include "game/shooting/bullet.h"

#include "engine/async/timers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trail_renderer.h"
#include "game/locator/singleton.h"
#include "game/misc/pool_manager.h"
#include "game/player/player_data_controller.h"
#include "game/shooting/i_damageable.h"

namespace Korvane::Pellora::Player::ShootingSystem {

void Bullet::Describe(engine::TypeBuilder<Bullet>& type) {
    type.Field("BulletType", &Bullet::BulletType)
        .Field("TrailRenderer", &Bullet::TrailRenderer)
        .Field("BulletTrailSO", &Bullet::BulletTrailSO);
}

float Bullet::DestroyTime() {
    return PlayerDataController::GetRange();
}

Misc::PoolManager& Bullet::PoolManager() {
    return *Singleton::Instance()->PoolManager();
}

void Bullet::HandleCreated() {
    bulletData_ = Data::SO::SO_Bullet::Load(BulletType);
    rigidBody_ = GetComponent<engine::Rigidbody>();
}

void Bullet::HandleEnabled() {
    CancelTimers();
    if (HasTrail()) {
        BulletTrailSO->BulletTrailData.SetupTrail(*TrailRenderer);
    }
    IsUsed = false;
}

void Bullet::Shoot(const engine::Quat& muzzleRotation) {
    GetTransform().SetRotation(muzzleRotation);
    // This adds to the velocity that the body has, so it relies on Disable having set that to
    // zero. The rotation comes first because Forward follows from it.
    rigidBody_->AddVelocityChange(GetTransform().Forward() * bulletData_.MoveSpeed);
    // The range is read at firing, so a later gate gain does not lengthen this flight.
    engine::Invoke(*this, DISABLE_METHOD_NAME, DestroyTime(), [this] { Disable(); });
}

void Bullet::HandleTriggerEntered(engine::Collider& other) {
    if (const auto target = other.GetComponent<IDamageable>(); target && !IsUsed) {
        target->TakeDamage(Damage);
        Disable();
    }
}

void Bullet::Disable() {
    CancelTimers();
    IsUsed = true;
    rigidBody_->Velocity = engine::Vec3(0.0f);
    // The return is put off, so a caller can still use the bullet after Disable: BeadPainting
    // shows the hit afterwards.
    engine::Invoke(*this, DO_DISABLE_METHOD_NAME, 0.0f, [this] { DoDisable(); });
}

void Bullet::DoDisable() {
    // A timer left running would send the bullet back a second time.
    CancelTimers();
    if (HasTrail()) {
        // Otherwise the old trail could show again when the bullet is reused elsewhere.
        TrailRenderer->Clear();
    }
    PoolManager().ReturnBulletToPool(GetSceneObject());
}

void Bullet::CancelTimers() {
    engine::CancelInvoke(*this, DISABLE_METHOD_NAME);
    engine::CancelInvoke(*this, DO_DISABLE_METHOD_NAME);
}

bool Bullet::HasTrail() const {
    return TrailRenderer && BulletTrailSO;
}

}  // namespace Korvane::Pellora::Player::ShootingSystem
