#pragma once

#include "engine/math/curve.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Positions and velocities are in the space that its system simulates in.
struct Particle {
    Vec3 Position{0.0f};
    Vec3 Velocity{0.0f};
    /// As it was born: the look changes size and colour from there.
    engine::Color Color;
    float Size = 1.0f;
    float Angle = 0.0f;
    float Spin = 0.0f;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    /// From 0 to 1, for whatever should differ between particles but stay the same for each.
    float Chance = 0.0f;
};

/// How the particles of a system are drawn. The curves run from 0, birth, to 1, death.
struct ParticleLook {
    static void Describe(TypeBuilder<ParticleLook>& type);

    BillboardShape Shape = BillboardShape::Disc;
    /// From 0, which covers what is behind, to 1, which only adds light to it.
    float Additive = 0.0f;
    /// Height over width.
    float Aspect = 1.0f;
    /// Draws a streak along the motion, as long as the way made in this many seconds.
    float Stretch = 0.0f;
    /// About how many times a second it turns over, like a scrap of paper.
    float Flutter = 0.0f;
    Curve SizeOverLife;
    Gradient ColorOverLife;

    /// For a particle in world space.
    Billboard BillboardOf(const Particle& particle, const View& view) const;
};

}  // namespace engine
