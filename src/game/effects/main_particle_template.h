#pragma once

#include "engine/scene/component.h"

namespace Korvane::Pellora::Core::Particle {

enum class ParticleTypes {
    Hit,
    CoinCollect,
    FireRateUpgrade,
    BeadCountUpgrade,
    LevelUp,
    FinishConfetti,
    GateCollect,
};

/// Gives a pooled effect back, to the pool of its kind, when its particles have run out.
class MainParticleTemplate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MainParticleTemplate>& type);

    ParticleTypes ParticleType = ParticleTypes::Hit;

protected:
    void HandleCreated() override;
    void HandleParticlesStopped() override;
};

}  // namespace Korvane::Pellora::Core::Particle
