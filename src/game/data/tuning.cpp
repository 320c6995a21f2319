/*
 * Describes the fields of the tuning data to the type system and loads the assets that hold them.
 * The player and bullet loaders go through Require, which turns a failed load into an exception,
 * so their callers need no null check. The bullet loader then picks one entry by type. Trail data
 * has no loader here, but can copy itself onto a trail renderer.
 */
#include "game/data/tuning.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "engine/render/material.h"
#include "engine/render/trail_renderer.h"

namespace Korvane::Pellora::Data::VO {

// The string is separate from the member's identifier, so renaming the member alone leaves the
// described name as it was.
void BulletData::Describe(engine::TypeBuilder<BulletData>& type) {
    type.Field("BulletType", &BulletData::BulletType)
        .Field("AutoDestroyTime", &BulletData::AutoDestroyTime)
        .Field("SpawnDelay", &BulletData::SpawnDelay)
        .Field("MoveSpeed", &BulletData::MoveSpeed);
}

void BulletTrailData::Describe(engine::TypeBuilder<BulletTrailData>& type) {
    type.Field("WidthCurve", &BulletTrailData::WidthCurve)
        .Field("Time", &BulletTrailData::Time)
        .Field("MinVertexDistance", &BulletTrailData::MinVertexDistance)
        .Field("ColorGradient", &BulletTrailData::ColorGradient)
        .Field("Material", &BulletTrailData::Material)
        .Field("CornerVertices", &BulletTrailData::CornerVertices)
        .Field("EndCapVertices", &BulletTrailData::EndCapVertices);
}

// Copies every described member over the trail's earlier values, so a member added to the struct
// has to be added here as well.
void BulletTrailData::SetupTrail(engine::TrailRenderer& trail) const {
    trail.WidthCurve = WidthCurve;
    trail.Time = Time;
    trail.MinVertexDistance = MinVertexDistance;
    trail.ColorGradient = ColorGradient;
    trail.SetSharedMaterial(Material);
    trail.CornerVertices = CornerVertices;
    trail.EndCapVertices = EndCapVertices;
}

void PlayerData::Describe(engine::TypeBuilder<PlayerData>& type) {
    type.Field("ClampPosition", &PlayerData::ClampPosition)
        .Field("SidewaySpeed", &PlayerData::SidewaySpeed)
        .Field("ForwardSpeed", &PlayerData::ForwardSpeed)
        .Field("AttackDelay", &PlayerData::AttackDelay)
        .Field("DamageUpgradeMultiplier", &PlayerData::DamageUpgradeMultiplier)
        .Field("FireRateGateIncreaseMultiplier", &PlayerData::FireRateGateIncreaseMultiplier)
        .Field("RangeGateIncreaseMultiplier", &PlayerData::RangeGateIncreaseMultiplier);
}

}  // namespace Korvane::Pellora::Data::VO

namespace Korvane::Pellora::Data::SO {

namespace {

// The path goes into the message because one template serves several asset types, and the path
// tells which load failed.
template <class T>
const T& Require(std::string_view path) {
    const engine::Ref<T> asset = engine::Assets::Load<T>(path);
    if (!asset) {
        throw engine::DataError(fmt::format("The tuning asset \"{}\" could not be loaded.", path));
    }
    return *asset;
}

}  // namespace

void SO_Player::Describe(engine::TypeBuilder<SO_Player>& type) {
    type.Field("PlayerData", &SO_Player::PlayerData);
}

// Asks for the asset at every call and returns a reference to its member, not a copy.
const VO::PlayerData& SO_Player::Load() {
    return Require<SO_Player>("Data/SO_Player").PlayerData;
}

void SO_Bullet::Describe(engine::TypeBuilder<SO_Bullet>& type) {
    type.Field("BulletDatas", &SO_Bullet::BulletDatas);
}

const VO::BulletData& SO_Bullet::Load(Player::ShootingSystem::BulletType bulletType) {
    const auto& asset = Require<SO_Bullet>("Data/SO_Bullet");
    // The map's key decides; the BulletType inside the entry is not compared with it.
    const auto entry = asset.BulletDatas.find(bulletType);
    // A missing type has to fail here, since a default-built BulletData would have zero speed and
    // zero flight time.
    if (entry == asset.BulletDatas.end()) {
        throw engine::DataError(fmt::format("\"{}\" has no entry for {}.", asset.AssetPath(),
                                            engine::EnumName(bulletType)));
    }
    return entry->second;
}

void SO_BulletTrail::Describe(engine::TypeBuilder<SO_BulletTrail>& type) {
    type.Field("BulletTrailData", &SO_BulletTrail::BulletTrailData);
}

}  // namespace Korvane::Pellora::Data::SO
