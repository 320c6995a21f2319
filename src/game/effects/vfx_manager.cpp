/*
 * Takes particle effects from the pool, places them and starts them. The public methods each name
 * a pool getter for `Take`, adjust the particle system if need be and pass it to one of the two
 * `CreateVfx` overloads. Nothing here gives an effect back: `MainParticleTemplate` does that once
 * the particles stop.
 */
#include "game/effects/vfx_manager.h"

#include "engine/particles/particle_system.h"
#include "game/locator/singleton.h"
#include "game/misc/pool_manager.h"

namespace Korvane::Pellora::Core::Particle {

using engine::ParticleSystem;
using engine::Transform;
using engine::Vec3;
using Misc::PoolManager;

void VfxManager::CreateVfx(ParticleSystem& system, const Vec3& position) {
    system.GetTransform().SetPosition(position);
    system.Play();
}

void VfxManager::CreateVfx(ParticleSystem& system, Transform& point) {
    system.GetTransform().SetParent(&point);
    // Comes after the parenting, since a local position is relative to the parent: zero puts the
    // effect right on the point.
    system.GetTransform().SetLocalPosition(Vec3(0.0f));
    system.Play();
}

ParticleSystem& VfxManager::Take(Getter getter, const Vec3& position) const {
    PoolManager& pool = *Singleton::Instance()->PoolManager();
    // `getter` is a pointer to a member function of the pool, so one body serves each kind of
    // effect.
    return *(pool.*getter)({position, GetTransform().Rotation()})->GetComponent<ParticleSystem>();
}

void VfxManager::CreateHitVfx(const Vec3& position) const {
    CreateVfx(Take(&PoolManager::GetHitVfx, position), position);
}

void VfxManager::CreateCoinCollectVfx(const Vec3& position) const {
    CreateVfx(Take(&PoolManager::GetCoinCollectVfx, position), position);
}

void VfxManager::CreateGateCollectVfx(const Vec3& position, const engine::Color& startColor) const {
    ParticleSystem& system = Take(&PoolManager::GetGateCollectVfx, position);
    // Set before `CreateVfx` starts the system, so that the first particles have the colour too.
    system.StartColor = startColor;
    CreateVfx(system, position);
}

void VfxManager::CreateFinishConfettiVfx(const Vec3& position1, const Vec3& position2) const {
    for (const Vec3& position : {position1, position2}) {
        ParticleSystem& system = Take(&PoolManager::GetConfettiVfx, position);
        // Replaces the rotation that `Take` passed on from this manager.
        system.GetTransform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
        system.GetTransform().SetLocalScale(Vec3(3.0f));
        CreateVfx(system, position);
    }
}

void VfxManager::CreateDamageUpgradeVfx(Transform& point) const {
    CreateVfx(Take(&PoolManager::GetDamageUpgradeVfx, point.Position()), point);
}

void VfxManager::CreateBeadCountUpgradeVfx(Transform& point) const {
    CreateVfx(Take(&PoolManager::GetBeadCountUpgradeVfx, point.Position()), point);
}

void VfxManager::CreateLevelUpVfx(Transform& point) const {
    CreateVfx(Take(&PoolManager::GetLevelUpVfx, point.Position()), point);
}

}  // namespace Korvane::Pellora::Core::Particle
