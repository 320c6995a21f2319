#pragma once

#include <optional>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// An area mask has one bit for each `NavigationArea`; plain ground is area 0.
inline constexpr int kAllAreas = -1;

/// A point on the navigation mesh.
struct NavigationHit {
    Vec3 Position{0.0f};
    /// From the point that was asked about.
    float Distance = 0.0f;
    /// The bit of the area that it lies in.
    int Mask = 0;
};

/// Questions to the enabled `NavigationMesh`. Without one, nothing is found. Main thread only.
namespace Navigation {

/// The nearest point of those areas, if it is within `maxDistance`.
std::optional<NavigationHit> Sample(const Vec3& position, float maxDistance,
                                    int areaMask = kAllAreas);

/// The corners of a short way between two points on the mesh, both included. Empty when no way
/// through those areas leads all the way there.
std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to, int areaMask = kAllAreas);

}  // namespace Navigation

}  // namespace engine
