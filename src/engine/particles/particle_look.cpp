/*
 * Works out how one particle appears at its current age. BillboardOf starts from the size, angle
 * and colour the particle was born with and applies the curves, then the streak, then the flutter.
 * It changes nothing in the particle, so each call starts afresh.
 */
#include "engine/particles/particle_look.h"

#include <cmath>

namespace engine {

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type) {
    type.Field("Shape", &ParticleLook::Shape)
        .Field("Additive", &ParticleLook::Additive)
        .Field("Aspect", &ParticleLook::Aspect)
        .Field("Stretch", &ParticleLook::Stretch)
        .Field("Flutter", &ParticleLook::Flutter)
        .Field("SizeOverLife", &ParticleLook::SizeOverLife)
        .Field("ColorOverLife", &ParticleLook::ColorOverLife);
}

Billboard ParticleLook::BillboardOf(const Particle& particle, const View& view) const {
    // Lifetime must be above zero.
    const float life = particle.Age / particle.Lifetime;
    const float growth = SizeOverLife.Evaluate(life, 1.0f);
    Billboard billboard{
        .Position = particle.Position,
        .Size = Vec2(1.0f, Aspect) * particle.Size,
        .Angle = particle.Angle,
        .Color = particle.Color * ColorOverLife.Evaluate(life, kWhite),
        .Shape = Shape,
        .Additive = Additive,
    };
    if (Stretch > 0.0f) {
        const Vec2 onScreen(glm::dot(particle.Velocity, view.Right),
                            glm::dot(particle.Velocity, view.Up));
        // An on-screen velocity of (3, 4) with a Stretch of 0.1 adds 0.5 to the width. The angle
        // then follows the motion and replaces the particle's own.
        billboard.Size.x += glm::length(onScreen) * Stretch;
        billboard.Angle = glm::degrees(std::atan2(onScreen.y, onScreen.x));
    }
    if (Flutter > 0.0f) {
        // Chance shifts the phase and varies the rate from 0.5 to 1.5 times Flutter, so particles
        // do not turn in step. At half a turn it is edge-on: 15% of the height and 80% of the
        // brightness.
        const float turns = particle.Chance + particle.Age * Flutter * (0.5f + particle.Chance);
        const float facing = std::abs(std::cos(kPi * turns));
        const float shade = Lerp(0.8f, 1.0f, facing);
        billboard.Size.y *= Lerp(0.15f, 1.0f, facing);
        billboard.Color = billboard.Color * Color{shade, shade, shade, 1.0f};
    }
    // Comes last so that the streak grows and shrinks too.
    billboard.Size *= growth;
    return billboard;
}

}  // namespace engine
