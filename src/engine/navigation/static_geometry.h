#pragma once

#include <optional>
#include <vector>

#include "engine/mesh/mesh.h"
#include "engine/scene/layers.h"

namespace engine {

/// A collider that stands still, as triangles in the world.
struct StaticSolid {
    std::vector<Vec3> Vertices;
    std::vector<int> Triangles;
    Bounds Extent;
    bool IsConvex = false;
    /// Nothing when it cannot be walked on.
    std::optional<int> Area;
};

/// Every enabled solid collider on those layers that no `Rigidbody` carries.
std::vector<StaticSolid> CollectStaticSolids(LayerMask layers);

}  // namespace engine
