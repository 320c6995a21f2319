#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "simulation/fire/grid_values.h"

namespace Korvane::Engine::Systems::FireSystem::Model {

/// The x, y and z of a cell, or an offset in cells.
using Cell = glm::ivec3;

/// The nearest whole numbers, halves going to the even one. Throws `ArgumentError` when they do not
/// fit.
Cell RoundToCell(const engine::Vec3& cells);

/// A box of cells laid over the meshes of a burning object. Positions are in the grid's frame,
/// which has the world's axes and the fire creator's position as its origin. It has no lock: see
/// `KorFireSpreader` for how a running fire shares it.
class KorGridInfo {
public:
    struct MeshMapping {
        static void Describe(engine::TypeBuilder<MeshMapping>& type) {
            type.Field("Key", &MeshMapping::Key).Field("Value", &MeshMapping::Value);
        }

        int Key = 0;
        std::vector<int> Value;
    };

    /// Smoke above this shows, and leaves the grid at its border.
    static constexpr float SmokeEmitTreshold = 1.0f;
    /// The hit points of a cell that is cold and whole.
    static constexpr int HitPointTreshold = 50;

    /// A cell with fewer hit points than this spreads fire. At 0 it shows flames.
    static constexpr float kSpreadingBelow = 5.0f;
    static constexpr float kIgnited = -25.0f;
    /// Fire wears a cell down no further once it is here.
    static constexpr float kFullyAlight = -30.0f;
    static constexpr float kFullFuel = 100.0f;
    static constexpr int kMostCells = 1 << 24;

    static void Describe(engine::TypeBuilder<KorGridInfo>& type);

    bool IsFireStarted = false;
    /// Where the fire creator stood in the world when the grid was taken into use.
    GridVector ReferencePoint;
    GridVector PivotPoint;

    int XLength = 0;
    int YLength = 0;
    int ZLength = 0;
    GridVector Mins;
    GridVector Maxs;
    GridVector MaxsMinsDif;
    GridVector CellSize;
    /// How far apart `Positions` lie, which is only roughly `CellSize`.
    float Resolution = 0.0f;

    // One entry for each cell.
    std::vector<bool> Flammable;
    std::vector<float> HitPoint;
    /// The fuel that is left.
    std::vector<float> LifeTime;
    std::vector<float> Smoke;
    std::vector<bool> FireSpreaded;
    /// The cell has vented smoke that is yet to be shown.
    std::vector<bool> BorderEmit;
    std::vector<GridVector> Positions;

    // Cell indexes, in rising order.
    std::vector<int> FlammableIndexes;
    CellSet FlammableIndexesHashSet;
    /// The sides and the top.
    std::vector<int> BorderIndexes;

    MeshCells MeshToNodeMapping;
    /// By mesh index: from 0, unburnt, to 1, burnt out.
    std::vector<float> MeshBurnAmount;

    /// Throws `ArgumentError` for a length below 1 or more than `kMostCells` cells.
    void InitializeDimensions(int x, int y, int z);
    /// Derives the lists of indexes, once the cells are filled.
    void EndInitialization();

    /// Throws `Error` unless the lengths, lists and indexes fit together.
    void Validate() const;

    int CellCount() const { return XLength * YLength * ZLength; }
    int IndexOf(int x, int y, int z) const { return x + XLength * (y + YLength * z); }
    Cell GetDimensionIndexes(int index) const;
    /// Checks no bounds.
    int GetNeighbourIndex(int index, int x, int y, int z) const { return index + IndexOf(x, y, z); }

    /// Beyond the grid's far faces the last cell counts; before its near ones, a negative one.
    Cell CellAt(const engine::Vec3& position) const;
    int GetGridIndexOfLocalPosition(const engine::Vec3& position) const;
    /// Takes a position in the world.
    bool IsInsideTheGrid(const engine::Vec3& pos) const;

    /// Calls `visit(index, offset)` for the cells of the grid that are within `reach` of `center`
    /// on every axis, x changing slowest and z fastest.
    template <class Visitor>
    void ForEachCellAround(const Cell& center, int reach, Visitor visit) const;

    void FireLocalPosition(const engine::Vec3& p, int circle);
    /// Despite its name it takes a position in the grid's frame. The gain falls with the distance.
    void CoolWorldPosition(const engine::Vec3& p0, float hitPoint, int range);
    bool CheckLocalPositionIsOnFire(const engine::Vec3& pos, int radius) const;

    // Together these three find the twelve edges of the box.
    bool CheckEdgeXAxis(int index, int axisIndex) const;
    bool CheckEdgeYAxis(int index, int axisIndex) const;
    bool CheckEdgeZAxis(int i, int axisIndex, int yAxisIndex) const;

    engine::Vec3 GetCachedPositionAt(int index) const { return Positions.at(index); }
    engine::Vec3 GetPositionAt(int index) const;
    // Anywhere in the cell. Main thread only.
    engine::Vec3 GetCachedRandomPositionAt(int index) const;
    engine::Vec3 GetRandomPositionAt(int index) const;

    void SetFlammable(int x, int y, int z, bool flammable) {
        Flammable.at(IndexOf(x, y, z)) = flammable;
    }

private:
    Cell Lengths() const { return {XLength, YLength, ZLength}; }
    engine::Vec3 RandomOffset() const;
};

template <class Visitor>
void KorGridInfo::ForEachCellAround(const Cell& center, int reach, Visitor visit) const {
    Cell first;
    Cell last;
    for (int axis = 0; axis < 3; ++axis) {
        first[axis] = std::max(0, engine::SaturateToInt(std::int64_t{center[axis]} - reach));
        last[axis] = std::min(Lengths()[axis] - 1, engine::SaturatingAdd(center[axis], reach));
    }
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int z = first.z; z <= last.z; ++z) {
                visit(IndexOf(x, y, z), Cell(x, y, z) - center);
            }
        }
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem::Model
