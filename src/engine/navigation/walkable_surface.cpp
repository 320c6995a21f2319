/*
 * Answers nearest-point and path queries over one baked Detour tile. Load hands the bytes to
 * mesh_, ties query_ to that mesh and keeps the tile pointer, so it has to run before a search can
 * find anything. Sample and FindPath snap their points to polygons through Nearest, which gives up
 * while tile_ is null.
 */
#include "engine/navigation/walkable_surface.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/base/errors.h"

namespace engine {

namespace {

/// How far from the mesh the ends of a path may lie.
constexpr float kPathEndTolerance = 0.5f;
/// Detour takes no endless distance.
constexpr float kFurthestSearch = 1e4f;
constexpr int kSearchNodes = 16'384;

// A polygon passes when its flags share a bit with the mask: 5 lets through flags 1 and 4 but not
// 2. Only the low 16 bits count, and 0 matches nothing.
dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

}  // namespace

void WalkableSurface::Load(std::vector<unsigned char> baked) {
    baked_ = std::move(baked);
    if (baked_.empty()) {
        return;
    }
    // With flags of 0 Detour does not own the bytes but points into them, so baked_ must stay as
    // it is while the mesh is in use.
    if (dtStatusFailed(mesh_.init(baked_.data(), static_cast<int>(baked_.size()), 0)) ||
        dtStatusFailed(query_.init(&mesh_, kSearchNodes))) {
        throw Error("The navigation mesh has too many polygons.");
    }
    tile_ = std::as_const(mesh_).getTile(0);
}

std::optional<NavigationHit> WalkableSurface::Sample(const Vec3& position, float maxDistance,
                                                     int areaMask) const {
    const auto spot = Nearest(position, maxDistance, FilterFor(areaMask));
    if (!spot) {
        return std::nullopt;
    }
    unsigned short area = 0;
    mesh_.getPolyFlags(spot->Polygon, &area);
    return NavigationHit{spot->Position, glm::distance(position, spot->Position), area};
}

std::vector<Vec3> WalkableSurface::FindPath(const Vec3& from, const Vec3& to, int areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);
    const auto start = Nearest(from, kPathEndTolerance, filter);
    const auto end = Nearest(to, kPathEndTolerance, filter);
    if (!start || !end) {
        return {};
    }
    const float* startPoint = glm::value_ptr(start->Position);
    const float* endPoint = glm::value_ptr(end->Position);

    // A path enters a polygon at most once, so the polygon count is room enough. tile_ is set by
    // now, or Nearest would have found no start.
    std::vector<dtPolyRef> corridor(tile_->header->polyCount);
    int length = 0;
    query_.findPath(start->Polygon, end->Polygon, startPoint, endPoint, &filter, corridor.data(),
                    &length, tile_->header->polyCount);
    // When the goal is out of reach, Detour gives the corridor to the closest polygon instead;
    // here that counts as no path.
    if (length == 0 || corridor[length - 1] != end->Polygon) {
        return {};
    }

    // A corridor of n polygons has n - 1 shared sides to turn at, plus both ends: 3 polygons need
    // at most 4 points.
    std::vector<Vec3> corners(length + 1);
    int count = 0;
    query_.findStraightPath(startPoint, endPoint, corridor.data(), length,
                            glm::value_ptr(corners.front()), nullptr, nullptr, &count, length + 1);
    corners.resize(count);
    return corners;
}

std::vector<std::pair<Vec3, Vec3>> WalkableSurface::Edges() const {
    std::vector<std::pair<Vec3, Vec3>> edges;
    for (int i = 0; tile_ && i < tile_->header->polyCount; ++i) {
        const dtPoly& polygon = tile_->polys[i];
        // The index wraps round: in a polygon of 4, side 3 runs from corner 3 to corner 0.
        const auto corner = [&](int index) {
            return glm::make_vec3(
                &tile_->verts[std::size_t{3} * polygon.verts[index % polygon.vertCount]]);
        };
        for (int side = 0; side < polygon.vertCount; ++side) {
            edges.emplace_back(corner(side), corner(side + 1));
        }
    }
    return edges;
}

std::optional<WalkableSurface::Spot> WalkableSurface::Nearest(const Vec3& position,
                                                              float maxDistance,
                                                              const dtQueryFilter& filter) const {
    if (!tile_) {
        return std::nullopt;
    }
    const Vec3 reach(std::min(maxDistance, kFurthestSearch));
    Spot spot;
    query_.findNearestPoly(glm::value_ptr(position), glm::value_ptr(reach), &filter, &spot.Polygon,
                           glm::value_ptr(spot.Position));
    // Detour searches a box, whose corners lie beyond maxDistance: for 1, up to about 1.73 away.
    // The distance test trims that to a sphere.
    const bool isFound = spot.Polygon != 0 && glm::distance(position, spot.Position) <= maxDistance;
    return isFound ? std::optional(spot) : std::nullopt;
}

}  // namespace engine
