/*
 * Turns triangle meshes into a grid and marks the cells that their triangles touch. The calling
 * thread copies the vertices and moves them relative to the parent; a background task then lays an
 * empty grid over their bounds, turns each triangle's corners into cell coordinates, and samples
 * the triangle at a fixed table of weights. The finished grid goes to the callback through the
 * main dispatcher. Nothing is shared between the threads but what the task captured.
 */
#include "simulation/fire/kor_mesh_grid_extractor.h"

#include <array>
#include <limits>

#include "engine/async/dispatcher.h"
#include "engine/base/require.h"

namespace Korvane::Engine::Systems::FireSystem {

namespace {

using engine::Vec3;
using Model::Cell;
using Model::KorGridInfo;

// Sets both the cell count asked for and the spacing of the cells' positions.
constexpr float kResolution = 0.5f;

/// The weights of the three corners at each point where a triangle is sampled. Stored grids depend
/// on every rounding here, and on the weights adding up to 0.99.
struct SampleWeights {
    static constexpr float kSum = 0.99f;
    static constexpr float kStep = 0.01f;
    /// There are 5,050 samples. A whole number of vector registers lets the compiler use them.
    static constexpr std::size_t kPaddedCount = 5056;

    // The steps run over a triangle of weights: 100 values of `f` when `a` is 0, then 99, down to
    // 1, which makes 5,050. The running float sums decide where each loop ends, so computing the
    // weights from an integer counter could change the count as well as the values.
    constexpr SampleWeights() {
        std::size_t count = 0;
        for (float a = 0.0f; a <= kSum; a += kStep) {
            for (float f = 0.0f; f <= kSum && a + f <= kSum; f += kStep, ++count) {
                First[count] = a;
                Second[count] = f;
                Third[count] = kSum - a - f;
            }
        }
        // The padding repeats the very first sample.
        std::fill(Third.begin() + static_cast<std::ptrdiff_t>(count), Third.end(), kSum);
    }

    // Zeroed at the start, so the padding already has first and second weights of 0 and only
    // `Third` needs filling.
    std::array<float, kPaddedCount> First{};
    std::array<float, kPaddedCount> Second{};
    std::array<float, kPaddedCount> Third{};
};

// Built at compile time, so sampling pays nothing for the nested loops.
constexpr SampleWeights kWeights;

using SampledCells = std::array<int, SampleWeights::kPaddedCount>;

/// The index of the cell of each sample of a triangle whose corners are cell coordinates.
SampledCells SampleTriangle(const KorGridInfo& grid, const Vec3& c1, const Vec3& c2,
                            const Vec3& c3) {
    // Every index is exact as a float, which the oldest vector units multiply faster than integers.
    const auto xLength = static_cast<float>(grid.XLength);
    const auto yLength = static_cast<float>(grid.YLength);
    SampledCells cells;
    // The padding is sampled too. It repeats the first sample, so it adds no cell of its own.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto whole = [i](float v1, float v2, float v3) {
            const float v =
                v1 * kWeights.First[i] + v2 * kWeights.Second[i] + v3 * kWeights.Third[i];
            // Each axis is cut to a whole cell before the axes are combined; a fraction left in y
            // or z would spill into x. Three corners at x 10 give about 9.9, which becomes 9.
            return static_cast<float>(static_cast<int>(v));
        };
        // The x axis runs fastest, then y, then z. With lengths 10 and 4, cell (2, 3, 1) is 2 + 10
        // * (3 + 4 * 1) = 72.
        cells[i] = static_cast<int>(
            whole(c1.x, c2.x, c3.x) +
            xLength * (whole(c1.y, c2.y, c3.y) + yLength * whole(c1.z, c2.z, c3.z)));
    }
    return cells;
}

engine::Bounds BoundsOf(const KorMeshGridExtractor::PerMesh<Vec3>& vertices) {
    // The box starts inside out, so the first vertex sets both ends.
    engine::Bounds bounds{Vec3(std::numeric_limits<float>::max()),
                          Vec3(std::numeric_limits<float>::lowest())};
    for (const auto& mesh : vertices) {
        for (const Vec3& vertex : mesh) {
            bounds.Encapsulate(vertex);
        }
    }
    return bounds;
}

/// A cold grid over `bounds`, in which nothing is flammable yet.
KorGridInfo EmptyGrid(const engine::Bounds& bounds, const Vec3& cellCount, float resolution) {
    KorGridInfo grid;
    grid.Mins = bounds.Min;
    grid.Maxs = bounds.Max;
    grid.MaxsMinsDif = bounds.Size();
    // The added 1 keeps the cell size above zero for a flat mesh. A size of 9.5 and a count of 20
    // give 10.5 / 20 = 0.525.
    grid.CellSize = (bounds.Size() + 1.0f) / cellCount;
    grid.Resolution = resolution;

    // The grid's lengths come from this division, not from `cellCount`: 9.5 / 0.525 is about 18.1,
    // so the last cell is 18 and the axis has 19 cells.
    const Cell last = Model::RoundToCell(grid.MaxsMinsDif / grid.CellSize);
    grid.InitializeDimensions(last.x + 1, last.y + 1, last.z + 1);
    std::ranges::fill(grid.HitPoint, KorGridInfo::HitPointTreshold);
    std::ranges::fill(grid.LifeTime, KorGridInfo::kFullFuel);
    for (int index = 0; index < grid.CellCount(); ++index) {
        grid.Positions[index] = grid.Mins + Vec3(grid.GetDimensionIndexes(index)) * resolution;
    }
    return grid;
}

}  // namespace

void KorMeshGridExtractor::GenerateGridAsync(const Vec3& /*cellCount*/,
                                             const engine::Transform& parent,
                                             std::function<void(KorGridInfo)> callBack) const {
    PerMesh<Vec3> vertices;
    PerMesh<int> triangles;
    for (const auto& filter : meshFilters_) {
        triangles.push_back(filter->Mesh->Triangles());
        for (Vec3& vertex : vertices.emplace_back(filter->Mesh->Vertices())) {
            // Changes the stored copy in place. Only the parent's position is taken off, so its
            // rotation and scale have no effect on the grid.
            vertex = filter->GetTransform().TransformPoint(vertex) - parent.Position();
        }
    }
    // A size of 9.5 gives 9.5 / 0.5 = 19, plus 1 makes 20. `GenerateGrid` measures the same bounds
    // again for itself.
    const Vec3 cellCount = glm::ceil(glm::abs(BoundsOf(vertices).Size()) / kResolution) + 1.0f;

    engine::RunInBackground([vertices = std::move(vertices), triangles = std::move(triangles),
                             cellCount, callBack = std::move(callBack),
                             dispatcher = engine::Dispatcher::Main()](const std::stop_token& stop) {
        KorGridInfo grid = GenerateGrid(vertices, triangles, {}, {}, cellCount, kResolution, stop);
        // A requested stop leaves the grid half filled, so it is dropped and the callback never
        // runs.
        if (!stop.stop_requested()) {
            grid.EndInitialization();
            // The lambda is mutable so that the grid can be moved, not copied, into the callback.
            dispatcher.Post(
                [callBack, grid = std::move(grid)]() mutable { callBack(std::move(grid)); });
        }
    });
}

KorGridInfo KorMeshGridExtractor::GenerateGrid(const PerMesh<Vec3>& vertices,
                                               const PerMesh<int>& triangles,
                                               const PerMesh<float>& /*hitPoints*/,
                                               const PerMesh<float>& /*lifeTime*/,
                                               const Vec3& cellCount, float resolution,
                                               const std::stop_token& stop) {
    KorGridInfo grid = EmptyGrid(BoundsOf(vertices), cellCount, resolution);
    // The last mesh that marked each cell. It keeps a cell from being listed twice for one mesh,
    // while a cell touched by meshes 0 and 2 is still listed under both. The -1 matches no mesh,
    // so a first touch counts.
    std::vector<int> lastMeshIn(grid.CellCount(), -1);

    for (int mesh = 0; mesh < std::ssize(vertices); ++mesh) {
        // Throws when there are fewer triangle lists than vertex lists.
        const std::vector<int>& indexes = triangles.at(mesh);
        if (indexes.size() % 3 != 0) {
            throw engine::ArgumentError("A triangle list must have three indexes to a triangle.");
        }
        const auto corner = [&](std::size_t i) {
            // Must come before the vertex is read, since `operator[]` does not check the index.
            engine::RequireInRange("A triangle's vertex index", indexes[i], 0,
                                   static_cast<int>(vertices[mesh].size()) - 1);
            return Vec3(grid.CellAt(vertices[mesh][indexes[i]]));
        };
        for (std::size_t t = 0; t < indexes.size() && !stop.stop_requested(); t += 3) {
            for (const int cell : SampleTriangle(grid, corner(t), corner(t + 1), corner(t + 2))) {
                if (lastMeshIn[cell] != mesh) [[unlikely]] {
                    lastMeshIn[cell] = mesh;
                    grid.Flammable[cell] = true;
                    grid.MeshToNodeMapping[mesh].push_back(cell);
                }
            }
        }
    }
    return grid;
}

}  // namespace Korvane::Engine::Systems::FireSystem
