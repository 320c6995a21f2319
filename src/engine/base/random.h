#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

/// A small generator that gives the same numbers for a seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next();

    /// `max` is left out, unless it equals `min`.
    int Range(int min, int max);

    /// Both ends are included, and may come in either order.
    float Range(float min, float max);

    Vec3 OnUnitSphere();

private:
    std::uint64_t state_;
};

/// The launch's own generator. Main thread only.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int max);
float Range(float min, float max);
Vec3 OnUnitSphere();

/// A separate generator, seeded from the launch's.
RandomGenerator NewGenerator();

}  // namespace Random

}  // namespace engine
