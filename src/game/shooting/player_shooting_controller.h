#pragma once

#include "engine/async/routine.h"
#include "game/locator/game_component.h"

namespace Korvane::Pellora::Player::ShootingSystem {

/// Fires a bullet every two fire delays, from the level's start to its success.
class PlayerShootingController : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<PlayerShootingController>& type);

    static float AttackDelay();

    engine::Ref<engine::Transform> MuzzleTransform;
    bool CanAttack = false;

    void StartAttackRoutine();
    void StopAttackRoutine();

protected:
    void RegisterEventHandlers() override;

private:
    engine::Routine Attack();
    void Fire() const;

    engine::RoutineHandle attackRoutine_;
};

}  // namespace Korvane::Pellora::Player::ShootingSystem
