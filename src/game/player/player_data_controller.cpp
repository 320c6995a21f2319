/*
 * Keeps one set of numbers for the launch and works out damage, fire delay and range from it on
 * each call. The static methods share the store behind Numbers, so callers need no component
 * instance. When the component starts, it copies the tuning in and then waits for the remote
 * multiplier; a level start clears the gate gains and leaves the rest. Upgrade levels are not
 * stored here but asked of the data manager each time.
 */
#include "game/player/player_data_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/launch.h"
#include "game/data/data_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "services/remote_config/kor_remote_config_service.h"

namespace Korvane::Pellora::Player {

using UI::UpgradeButtons::UpgradeButtonType;

namespace {

// In seconds. Without this floor, enough gate gains would bring the delay to zero or below.
constexpr float kShortestFireDelay = 0.04f;

// The DamageUpgradeMultiplier here is the one in force. The field of that name inside PlayerData
// is the fallback for the remote value.
struct PlayerNumbers {
    Data::VO::PlayerData PlayerData;
    Data::VO::BulletData BulletData;
    float DamageUpgradeMultiplier = 0.0f;
    float FireRateGateIncreaseAmount = 0.0f;
    float RangeGateIncreaseAmount = 0.0f;
};

PlayerNumbers& Numbers() {
    return engine::PerLaunch<PlayerNumbers>();
}

int UpgradeLevel(UpgradeButtonType type) {
    return Singleton::Instance()->DataManager()->GetUpgradeButtonLevel(type);
}

}  // namespace

float PlayerDataController::GetDamage() {
    // Level 1 gives 1 whatever the multiplier. With a multiplier of 0.5, level 3 gives 0.5 * 2 + 1
    // = 2.
    return Numbers().DamageUpgradeMultiplier * static_cast<float>(DamageUpgradeLevel() - 1) + 1.0f;
}

float PlayerDataController::GetFireRate() {
    // Gains shorten the delay: 0.5 less a gain of 0.2 is 0.3, while a gain of 0.48 would leave
    // 0.02 and is held at 0.04.
    return std::max(PlayerData().AttackDelay - Numbers().FireRateGateIncreaseAmount,
                    kShortestFireDelay);
}

float PlayerDataController::GetRange() {
    return Numbers().BulletData.AutoDestroyTime + Numbers().RangeGateIncreaseAmount;
}

void PlayerDataController::IncreaseFireRate(float amount) {
    // Gains add up over the gates. With a multiplier of 0.01, an amount of 5 takes 0.05 seconds
    // off the delay, and a negative amount lengthens it.
    Numbers().FireRateGateIncreaseAmount += PlayerData().FireRateGateIncreaseMultiplier * amount;
}

void PlayerDataController::IncreaseRange(float amount) {
    Numbers().RangeGateIncreaseAmount += PlayerData().RangeGateIncreaseMultiplier * amount;
}

void PlayerDataController::ResetGateGains() {
    Numbers().FireRateGateIncreaseAmount = 0.0f;
    Numbers().RangeGateIncreaseAmount = 0.0f;
}

int PlayerDataController::DamageUpgradeLevel() {
    return UpgradeLevel(UpgradeButtonType::DamageUpgrade);
}

int PlayerDataController::BeadCountUpgradeLevel() {
    return UpgradeLevel(UpgradeButtonType::BeadCountUpgrade);
}

const Data::VO::PlayerData& PlayerDataController::GetPlayerData() {
    return Data::SO::SO_Player::Load();
}

const Data::VO::BulletData& PlayerDataController::GetBulletData() {
    return Data::SO::SO_Bullet::Load(ShootingSystem::BulletType::Level1);
}

void PlayerDataController::SetPlayerData() {
    Numbers().PlayerData = GetPlayerData();
}

void PlayerDataController::SetBulletData() {
    Numbers().BulletData = GetBulletData();
}

const Data::VO::PlayerData& PlayerDataController::PlayerData() {
    return Numbers().PlayerData;
}

void PlayerDataController::HandleStarted() {
    GameComponent::HandleStarted();
    SetPlayerData();
    SetBulletData();
    // The tuning has to be loaded first, because the routine falls back on its multiplier.
    engine::StartRoutine(*this, ReadRemoteMultiplier());
}

void PlayerDataController::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>(&ResetGateGains);
}

engine::Routine PlayerDataController::ReadRemoteMultiplier() {
    const auto service = Engine::Service::RemoteConfig::KorRemoteConfigService::Instance();
    // Looks once a frame, so the game runs on while the service gets ready.
    while (!service->IsInitialized) {
        co_await engine::NextFrame();
    }
    const float multiplier =
        service->GetFloat("DamageUpgradeMultiplier", PlayerData().DamageUpgradeMultiplier);
    if (multiplier != Numbers().DamageUpgradeMultiplier) {
        Numbers().DamageUpgradeMultiplier = multiplier;
        engine::Log::Info(fmt::format("{}", multiplier));
    }
}

}  // namespace Korvane::Pellora::Player
