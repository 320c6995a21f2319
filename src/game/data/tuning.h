#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/math/curve.h"

namespace engine {
class Material;
class TrailRenderer;
}  // namespace engine

namespace Korvane::Pellora::Player::ShootingSystem {

enum class BulletType { Level1, Level2, Level3, Level4 };

}  // namespace Korvane::Pellora::Player::ShootingSystem

namespace Korvane::Pellora::Data::VO {

struct BulletData {
    static void Describe(engine::TypeBuilder<BulletData>& type);

    Player::ShootingSystem::BulletType BulletType = Player::ShootingSystem::BulletType::Level1;
    /// The seconds that a bullet flies, before range gates.
    float AutoDestroyTime = 0.0f;
    float SpawnDelay = 0.0f;
    float MoveSpeed = 0.0f;
};

struct BulletTrailData {
    static void Describe(engine::TypeBuilder<BulletTrailData>& type);

    engine::Curve WidthCurve;
    float Time = 0.5f;
    float MinVertexDistance = 0.1f;
    engine::Gradient ColorGradient;
    engine::Ref<engine::Material> Material;
    int CornerVertices = 0;
    int EndCapVertices = 0;

    void SetupTrail(engine::TrailRenderer& trail) const;
};

struct PlayerData {
    static void Describe(engine::TypeBuilder<PlayerData>& type);

    /// Its x is half the width of the strip that the character moves in.
    engine::Vec2 ClampPosition{5.0f, 5.0f};
    float SidewaySpeed = 0.0f;
    float ForwardSpeed = 0.0f;
    /// Half the time between two shots, before fire-rate gates.
    float AttackDelay = 0.0f;
    /// Damage for each upgrade level, unless the remote configuration says otherwise.
    float DamageUpgradeMultiplier = 0.0f;
    /// Seconds off the fire delay for each point of a gate's value.
    float FireRateGateIncreaseMultiplier = 0.0f;
    /// Seconds of flight for each point of a gate's value.
    float RangeGateIncreaseMultiplier = 0.0f;
};

}  // namespace Korvane::Pellora::Data::VO

namespace Korvane::Pellora::Data::SO {

class SO_Player : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SO_Player>& type);

    /// From "Data/SO_Player". Throws `DataError` when that is missing.
    static const VO::PlayerData& Load();

    VO::PlayerData PlayerData;
};

class SO_Bullet : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SO_Bullet>& type);

    /// From "Data/SO_Bullet". Throws `DataError` when that, or the entry, is missing.
    static const VO::BulletData& Load(Player::ShootingSystem::BulletType bulletType);

    std::map<Player::ShootingSystem::BulletType, VO::BulletData> BulletDatas;
};

class SO_BulletTrail : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<SO_BulletTrail>& type);

    VO::BulletTrailData BulletTrailData;
};

}  // namespace Korvane::Pellora::Data::SO
