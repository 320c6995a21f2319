#pragma once

#include <ranges>
#include <utility>

#include "simulation/ai/sampled_items.h"

namespace Korvane::Engine::AI::Extensions::KorNavMeshExt {

inline constexpr float kDefaultMaxDistance = 1.0f;

/// In the order of `src`: a range of scene objects, transforms, other components or positions.
template <std::ranges::viewable_range Items>
auto FindSamplePoints(Items&& src, float maxDistance = kDefaultMaxDistance,
                      int areaMask = engine::kAllAreas) {
    return SampledItems(std::views::all(std::forward<Items>(src)), std::nullopt, maxDistance,
                        areaMask);
}

template <std::ranges::viewable_range Items>
requires std::same_as<std::ranges::range_value_t<Items>, engine::Vec3>
auto FindSamplePositions(Items&& src, float maxDistance = kDefaultMaxDistance,
                         int areaMask = engine::kAllAreas) {
    return FindSamplePoints(std::forward<Items>(src), maxDistance, areaMask);
}

/// Nearest to `position` first; those equally far keep their order.
template <std::ranges::viewable_range Items>
auto FindSoClosestSamplePoints(Items&& src, const engine::Vec3& position,
                               float maxDistance = kDefaultMaxDistance,
                               int areaMask = engine::kAllAreas) {
    return SampledItems(std::views::all(std::forward<Items>(src)), position, maxDistance, areaMask);
}

}  // namespace Korvane::Engine::AI::Extensions::KorNavMeshExt
