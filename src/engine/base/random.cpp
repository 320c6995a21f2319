/*
 * Moves a 64-bit state on by a fixed amount for each draw and scrambles it into the result. A
 * range takes at most one draw and a direction takes two. The functions in `Random` share the
 * launch's generator, so each draw shifts what later callers get.
 */
#include "engine/base/random.h"

#include <cmath>

#include "engine/base/launch.h"

namespace engine {

std::uint64_t RandomGenerator::Next() {
    // SplitMix64.
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // In 64 bits the width cannot overflow, even from the lowest int to the highest. From 3 to 7
    // the count is 4, which gives 3 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

float RandomGenerator::Range(float min, float max) {
    // A draw keeps its top 24 bits, as many as a float holds exactly. Dividing by their largest
    // value lets the share reach both 0 and 1.
    constexpr double kLargest = (1U << 24U) - 1;
    const double share = static_cast<double>(Next() >> 40U) / kLargest;
    return static_cast<float>(std::lerp(double{min}, double{max}, share));
}

Vec3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height and an even turn spread
    // the points evenly.
    const float height = Range(-1.0f, 1.0f);
    const float turn = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(turn), height, radius * std::sin(turn)};
}

namespace Random {

void Seed(std::uint64_t seed) {
    PerLaunch<RandomGenerator>() = RandomGenerator(seed);
}

int Range(int min, int max) {
    return PerLaunch<RandomGenerator>().Range(min, max);
}

float Range(float min, float max) {
    return PerLaunch<RandomGenerator>().Range(min, max);
}

Vec3 OnUnitSphere() {
    return PerLaunch<RandomGenerator>().OnUnitSphere();
}

RandomGenerator NewGenerator() {
    return RandomGenerator(PerLaunch<RandomGenerator>().Next());
}

}  // namespace Random

}  // namespace engine
