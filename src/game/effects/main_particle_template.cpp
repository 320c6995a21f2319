/*
 * Returns a finished particle effect to the pool it was taken from. The particle system is set up
 * on creation to report its end, and the handler for that report picks the pool's return method by
 * `ParticleType`, so the value set on the template must fit the pool it belongs to.
 */
#include "game/effects/main_particle_template.h"

#include "engine/particles/particle_system.h"
#include "game/locator/singleton.h"
#include "game/misc/pool_manager.h"

namespace Korvane::Pellora::Core::Particle {

void MainParticleTemplate::Describe(engine::TypeBuilder<MainParticleTemplate>& type) {
    type.Field("ParticleType", &MainParticleTemplate::ParticleType);
}

void MainParticleTemplate::HandleCreated() {
    // Asks for the callback that `HandleParticlesStopped` depends on; without it effects would not
    // go back.
    GetComponent<engine::ParticleSystem>()->WhenStopped = engine::StopAction::Callback;
}

void MainParticleTemplate::HandleParticlesStopped() {
    GetComponent<engine::ParticleSystem>()->Stop();
    Misc::PoolManager& pool = *Singleton::Instance()->PoolManager();
    engine::SceneObject& effect = GetSceneObject();
    // There is no default, so a new kind needs a case here.
    switch (ParticleType) {
        case ParticleTypes::Hit:
            return pool.ReturnHitVfx(effect);
        case ParticleTypes::CoinCollect:
            return pool.ReturnCoinCollectVfx(effect);
        case ParticleTypes::FireRateUpgrade:
            return pool.ReturnFireRateUpgradeVfx(effect);
        case ParticleTypes::BeadCountUpgrade:
            return pool.ReturnBeadCountUpgradeVfx(effect);
        case ParticleTypes::LevelUp:
            return pool.ReturnLevelUpVfx(effect);
        case ParticleTypes::FinishConfetti:
            return pool.ReturnConfettiVfx(effect);
        case ParticleTypes::GateCollect:
            return pool.ReturnGateCollectVfx(effect);
    }
}

}  // namespace Korvane::Pellora::Core::Particle
