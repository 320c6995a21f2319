/*
 * Fires from the muzzle between level start and success. The start event launches the Attack
 * routine, which calls Fire in a loop, and the success event stops it.
 */
#include "game/shooting/player_shooting_controller.h"

#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/pool_manager.h"
#include "game/player/player_data_controller.h"
#include "game/shooting/bullet.h"

namespace Korvane::Pellora::Player::ShootingSystem {

void PlayerShootingController::Describe(engine::TypeBuilder<PlayerShootingController>& type) {
    type.Field("MuzzleTransform", &PlayerShootingController::MuzzleTransform);
}

float PlayerShootingController::AttackDelay() {
    return PlayerDataController::GetFireRate();
}

void PlayerShootingController::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>([this] { StartAttackRoutine(); });
    Subscribe<TavLevelEvents::OnSuccess>([this] { StopAttackRoutine(); });
}

void PlayerShootingController::StartAttackRoutine() {
    // Stopping the earlier routine keeps a repeated start from firing at double pace.
    attackRoutine_.Stop();
    CanAttack = true;
    attackRoutine_ = engine::StartRoutine(*this, Attack());
}

void PlayerShootingController::StopAttackRoutine() {
    attackRoutine_.Stop();
    CanAttack = false;
}

engine::Routine PlayerShootingController::Attack() {
    while (CanAttack) {
        // Read once a round, so a gate gain counts from the next one. The wait stands on both
        // sides of the shot: with a delay of 0.5, shots come at 0.5, 1.5 and 2.5 seconds.
        const float delay = AttackDelay();
        co_await engine::Delay(delay);
        Fire();
        co_await engine::Delay(delay);
    }
}

void PlayerShootingController::Fire() const {
    const Misc::Placement muzzle{MuzzleTransform->Position(), MuzzleTransform->Rotation()};
    // If the pool gives no bullet, this shot is skipped.
    if (const auto bullet = Singleton::Instance()->PoolManager()->GetBulletObject(muzzle)) {
        bullet->Damage = PlayerDataController::GetDamage();
        bullet->Shoot(muzzle.Rotation);
    }
}

}  // namespace Korvane::Pellora::Player::ShootingSystem
