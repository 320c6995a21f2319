/*
 * Declares the entry points for one-off effects. Those that take a position leave the effect in
 * place, while those that take a `Transform` make it a child, so it moves along with it.
 */
#pragma once

#include "engine/scene/transform.h"

namespace engine {
class ParticleSystem;
}

namespace Korvane::Pellora::Misc {
class PoolManager;
struct Placement;
}  // namespace Korvane::Pellora::Misc

namespace Korvane::Pellora::Core::Particle {

/// Plays the pooled effects: at a position in the world, or riding on a point.
class VfxManager : public engine::Component {
public:
    static void CreateVfx(engine::ParticleSystem& system, const engine::Vec3& position);
    // Changes the effect's parent to `point`, and the effect keeps that parent when it ends unless
    // the pool moves it.
    static void CreateVfx(engine::ParticleSystem& system, engine::Transform& point);

    void CreateHitVfx(const engine::Vec3& position) const;
    void CreateCoinCollectVfx(const engine::Vec3& position) const;
    void CreateGateCollectVfx(const engine::Vec3& position, const engine::Color& startColor) const;
    void CreateFinishConfettiVfx(const engine::Vec3& position1,
                                 const engine::Vec3& position2) const;

    void CreateDamageUpgradeVfx(engine::Transform& point) const;
    void CreateBeadCountUpgradeVfx(engine::Transform& point) const;
    void CreateLevelUpVfx(engine::Transform& point) const;

private:
    using Getter = engine::Ref<engine::Transform> (Misc::PoolManager::*)(const Misc::Placement&);

    // Fetches an effect without playing it, so that callers can still change its colour, rotation
    // or scale.
    engine::ParticleSystem& Take(Getter getter, const engine::Vec3& position) const;
};

}  // namespace Korvane::Pellora::Core::Particle
