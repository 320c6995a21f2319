#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/navigation/navigation.h"

namespace engine {

/// Baked polygons, and the searches over them. Private to this folder.
class WalkableSurface {
public:
    /// Takes what `Bake` made. Until then, and when that is empty, nothing is found.
    void Load(std::vector<unsigned char> baked);

    std::optional<NavigationHit> Sample(const Vec3& position, float maxDistance,
                                        int areaMask) const;
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to, int areaMask) const;

    /// The sides of every polygon.
    std::vector<std::pair<Vec3, Vec3>> Edges() const;

private:
    struct Spot {
        dtPolyRef Polygon = 0;
        Vec3 Position{0.0f};
    };

    std::optional<Spot> Nearest(const Vec3& position, float maxDistance,
                                const dtQueryFilter& filter) const;

    std::vector<unsigned char> baked_;
    dtNavMesh mesh_;
    dtNavMeshQuery query_;
    const dtMeshTile* tile_ = nullptr;
};

}  // namespace engine
