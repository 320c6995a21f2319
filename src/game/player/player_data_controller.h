#pragma once

#include "engine/async/routine.h"
#include "game/data/tuning.h"
#include "game/locator/game_component.h"

namespace Korvane::Pellora::Player {

/// The numbers that running and shooting use: the tuning, the upgrades, and what the gates of this
/// level have added. They belong to the launch; the component loads them when it starts.
class PlayerDataController : public GameComponent {
public:
    /// 1 until the remote configuration has answered.
    static float GetDamage();
    /// The fire delay in seconds.
    static float GetFireRate();
    /// The seconds that a bullet flies.
    static float GetRange();

    static void IncreaseFireRate(float amount);
    static void IncreaseRange(float amount);
    static void ResetGateGains();

    static int DamageUpgradeLevel();
    static int BeadCountUpgradeLevel();
    static int GetStartingBeadCount() { return BeadCountUpgradeLevel(); }

    static const Data::VO::PlayerData& GetPlayerData();
    static const Data::VO::BulletData& GetBulletData();
    static void SetPlayerData();
    static void SetBulletData();

    /// What `SetPlayerData` last loaded.
    static const Data::VO::PlayerData& PlayerData();

protected:
    void HandleStarted() override;
    void RegisterEventHandlers() override;

private:
    static engine::Routine ReadRemoteMultiplier();
};

}  // namespace Korvane::Pellora::Player
