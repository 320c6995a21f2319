/*
 * Builds a navigation mesh from the scene's static solids with Recast and packs it for Detour.
 * `Bake` gathers the solids, checks that their extent fits the grid, and hands them one by one to
 * a `Baker`, which writes them into one shared heightfield. `Finish` then filters that field,
 * splits it into regions and traces these into polygons, so every solid has to be added before it.
 * No solids, or nothing walkable, gives an empty result; a step that fails throws.
 */
#include "engine/navigation/baking.h"

#include <cmath>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/core.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/base/errors.h"
#include "engine/navigation/static_geometry.h"

namespace engine {

namespace {

constexpr float kCellHeight = 0.05f;
constexpr float kMostCellsAcross = 4096.0f;
/// These four are in cells.
constexpr int kSmallestIsland = 16;
// Regions below this area are merged into a neighbour where one fits, not dropped. With cells of
// 0.125, 400 cells are 6.25 square units.
constexpr int kSmallestRegion = 400;
constexpr float kOutlineError = 1.3f;
constexpr float kHeightSampleSpacing = 6.0f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* step) {
    if (!succeeded) {
        throw Error(fmt::format("The navigation mesh could not be built: {} failed.", step));
    }
}

/// Recast keeps area 0 for what cannot be walked on.
unsigned char ToRecastArea(int area) {
    return static_cast<unsigned char>(area + 1);
}

/// One run of Recast's pipeline: solids to voxels, voxels to regions, regions to polygons.
class Baker {
public:
    // The height is rounded up and the step down, in favour of more headroom and lower steps: a
    // height of 2 is 40 cells, and a step of 0.43 counts as 8. `settings` is kept by reference and
    // must outlive the baker.
    Baker(const NavigationMesh& settings, const Bounds& extent)
        : settings_(settings),
          extent_(extent),
          height_(SaturateToInt(std::ceil(settings.WalkerHeight / kCellHeight))),
          climb_(SaturateToInt(settings.StepHeight / kCellHeight)),
          field_(NewField(extent)) {}

    void Add(const StaticSolid& solid);
    std::vector<unsigned char> Finish();

private:
    Owned<rcHeightfield> NewField(const Bounds& extent);
    void Rasterize(const StaticSolid& solid, rcHeightfield& field);
    Owned<rcCompactHeightfield> FindRegions();
    std::vector<unsigned char> Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const;

    rcContext context_{false};
    const NavigationMesh& settings_;
    Bounds extent_;
    int height_;
    int climb_;
    // Declared after `context_` and `settings_`, which `NewField` already uses during
    // construction.
    Owned<rcHeightfield> field_;
};

Owned<rcHeightfield> Baker::NewField(const Bounds& extent) {
    // A partial cell counts as a whole one, and below an extent without width still gets one cell.
    const glm::ivec3 cells(glm::ceil(extent.Size() / settings_.CellSize));
    Owned<rcHeightfield> field(rcAllocHeightfield(), &rcFreeHeightField);
    Require(rcCreateHeightfield(&context_, *field, std::max(cells.x, 1), std::max(cells.z, 1),
                                glm::value_ptr(extent.Min), glm::value_ptr(extent.Max),
                                settings_.CellSize, kCellHeight),
            "making the grid");
    return field;
}

void Baker::Rasterize(const StaticSolid& solid, rcHeightfield& field) {
    const float* vertices = glm::value_ptr(solid.Vertices.front());
    const int vertexCount = static_cast<int>(solid.Vertices.size());
    const int triangleCount = static_cast<int>(solid.Triangles.size() / 3);
    // A solid without an area is rasterized too, so that it still stands in the way. Triangles
    // that are too steep lose their area in the next call.
    std::vector<unsigned char> areas(triangleCount,
                                     solid.Area ? ToRecastArea(*solid.Area) : RC_NULL_AREA);
    rcClearUnwalkableTriangles(&context_, settings_.MaxSlope, vertices, vertexCount,
                               solid.Triangles.data(), triangleCount, areas.data());
    Require(rcRasterizeTriangles(&context_, vertices, vertexCount, solid.Triangles.data(),
                                 areas.data(), triangleCount, field, 1),
            "rasterizing");
}

void Baker::Add(const StaticSolid& solid) {
    if (!solid.IsConvex) {
        Rasterize(solid, *field_);
        return;
    }

    // Recast sees only surfaces, and would find a room inside every large box. So a convex solid
    // is rasterized apart, and each of its columns goes in filled from bottom to top.
    const glm::ivec3 first((solid.Extent.Min - extent_.Min) / settings_.CellSize);
    // This grid starts on a cell border of the shared one and at the same bottom height, so
    // columns and span heights match without conversion. With cells of 0.125, a solid 1.3 from the
    // edge gets `first` = 10 and a grid that starts at 1.25.
    const Owned<rcHeightfield> own =
        NewField({extent_.Min + Vec3(first.x, 0, first.z) * settings_.CellSize,
                  {solid.Extent.Max.x, extent_.Max.y, solid.Extent.Max.z}});
    Rasterize(solid, *own);
    // `NewField` gives at least one cell, so a thin solid on the far edge can have a column
    // outside the shared grid. The limits cut it off.
    for (int z = 0; z < std::min(own->height, field_->height - first.z); ++z) {
        for (int x = 0; x < std::min(own->width, field_->width - first.x); ++x) {
            // Spans are linked from the lowest up, and a column that the solid misses has none.
            // The area comes from the highest span, as that is the surface to walk on.
            const rcSpan* bottom = own->spans[x + z * own->width];
            const rcSpan* top = bottom;
            while (top && top->next) {
                top = top->next;
            }
            if (top) {
                Require(rcAddSpan(&context_, *field_, first.x + x, first.z + z, bottom->smin,
                                  top->smax, top->area, 1),
                        "filling a solid");
            }
        }
    }
}

Owned<rcCompactHeightfield> Baker::FindRegions() {
    rcFilterLedgeSpans(&context_, height_, climb_, *field_);
    rcFilterWalkableLowHeightSpans(&context_, height_, *field_);

    const int radius = SaturateToInt(std::ceil(settings_.WalkerRadius / settings_.CellSize));
    Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
    // The order matters: eroding first keeps the walker's centre `radius` cells from the edges,
    // 0.5 / 0.125 = 4, and the regions are then grown from the distance field.
    Require(rcBuildCompactHeightfield(&context_, height_, climb_, *field_, *open) &&
                rcErodeWalkableArea(&context_, radius, *open) &&
                rcBuildDistanceField(&context_, *open) &&
                rcBuildRegions(&context_, *open, 0, kSmallestIsland, kSmallestRegion),
            "finding regions");
    return open;
}

std::vector<unsigned char> Baker::Finish() {
    const Owned<rcCompactHeightfield> regions = FindRegions();
    const Owned<rcContourSet> outlines(rcAllocContourSet(), &rcFreeContourSet);
    Require(rcBuildContours(&context_, *regions, kOutlineError, 0, *outlines), "tracing outlines");
    // Detour refuses to pack a mesh without polygons, so a scene with nothing walkable has to
    // leave here rather than fail in `Pack`.
    if (outlines->nconts == 0) {
        return {};
    }

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), &rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), &rcFreePolyMeshDetail);
    Require(
        rcBuildPolyMesh(&context_, *outlines, DT_VERTS_PER_POLYGON, *polygons) &&
            rcBuildPolyMeshDetail(&context_, *polygons, *regions,
                                  kHeightSampleSpacing * settings_.CellSize, kCellHeight, *detail),
        "making polygons");
    return Pack(*polygons, *detail);
}

std::vector<unsigned char> Baker::Pack(rcPolyMesh& polygons, const rcPolyMeshDetail& detail) const {
    // Detour filters by flags, so each polygon's flags are the bit of its area.
    for (int i = 0; i < polygons.npolys; ++i) {
        // Takes back the 1 that `ToRecastArea` added: area 3 is stored as 4 and gets the flag 1 <<
        // 3 = 8. Areas 0 to 15 just fill the 16 bits.
        polygons.flags[i] =
            static_cast<unsigned short>(1U << (polygons.areas[i] - ToRecastArea(0)));
    }

    dtNavMeshCreateParams tile{};
    tile.verts = polygons.verts;
    tile.vertCount = polygons.nverts;
    tile.polys = polygons.polys;
    tile.polyAreas = polygons.areas;
    tile.polyFlags = polygons.flags;
    tile.polyCount = polygons.npolys;
    tile.nvp = polygons.nvp;
    tile.detailMeshes = detail.meshes;
    tile.detailVerts = detail.verts;
    tile.detailVertsCount = detail.nverts;
    tile.detailTris = detail.tris;
    tile.detailTriCount = detail.ntris;
    tile.walkableHeight = settings_.WalkerHeight;
    tile.walkableRadius = settings_.WalkerRadius;
    tile.walkableClimb = settings_.StepHeight;
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);
    tile.cs = polygons.cs;
    tile.ch = polygons.ch;
    tile.buildBvTree = true;

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size), "packing");
    // Detour allocated the bytes. The returned vector copies them before `owner` frees them.
    const Owned<void> owner(bytes, &dtFree);
    return {bytes, bytes + size};
}

}  // namespace

std::vector<unsigned char> Bake(const NavigationMesh& settings) {
    const std::vector<StaticSolid> solids = CollectStaticSolids(settings.Layers);
    if (solids.empty()) {
        return {};
    }
    Bounds extent = solids.front().Extent;
    for (const StaticSolid& solid : solids) {
        extent.Encapsulate(solid.Extent.Min);
        // One more cell at the top gives even a scene that is a single flat floor a grid with some
        // height.
        extent.Encapsulate(solid.Extent.Max + kUp * kCellHeight);
    }
    const Vec3 size = extent.Size();
    // Tested before the grid is allocated. Cells of 0.125 allow 4096 * 0.125 = 512 units across,
    // and the height is limited by what a Recast span can hold.
    if (std::max(size.x, size.z) > kMostCellsAcross * settings.CellSize ||
        size.y > RC_SPAN_MAX_HEIGHT * kCellHeight) {
        throw Error(
            fmt::format("The scene, {:.0f} by {:.0f} by {:.0f}, is too large for a navigation mesh "
                        "with a CellSize of {}.",
                        size.x, size.y, size.z, settings.CellSize));
    }

    Baker baker(settings, extent);
    for (const StaticSolid& solid : solids) {
        baker.Add(solid);
    }
    return baker.Finish();
}

}  // namespace engine
