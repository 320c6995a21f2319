/*
 * Keeps the cells of a burning object in flat arrays that share one index, in which x runs
 * fastest, then y, then z. A new grid goes through InitializeDimensions, then has its cells
 * filled, then goes through EndInitialization, which derives the index lists from them; Validate
 * checks that a finished grid fits together. Lighting, cooling and testing for fire all turn a
 * position into a cell with CellAt and visit the cells around it with ForEachCellAround. They meet
 * in HitPoint, where lower means hotter and a value below 0 counts as on fire.
 */
#include "simulation/fire/kor_grid_info.h"

#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/random.h"
#include "engine/base/require.h"

namespace Korvane::Engine::Systems::FireSystem::Model {

namespace {

using engine::Vec3;

// Along an axis of length 1 the single coordinate 0 is both ends at once.
bool IsAtAnEnd(int coordinate, int length) {
    return coordinate == 0 || coordinate == length - 1;
}

void RequireLengths(int x, int y, int z) {
    // The product is taken in doubles because three valid ints can overflow one: 2000 x 2000 x
    // 2000 is 8,000,000,000. A grid of 256 x 256 x 256 has exactly kMostCells cells and still
    // passes.
    if (std::min({x, y, z}) < 1 || static_cast<double>(x) * y * z > KorGridInfo::kMostCells) {
        throw engine::ArgumentError(fmt::format("A grid cannot have {} x {} x {} cells.", x, y, z));
    }
}

void RequireOnePerCell(std::string_view name, std::size_t size, int cellCount) {
    if (size != static_cast<std::size_t>(cellCount)) {
        throw engine::ArgumentError(
            fmt::format("{} has {} entries for {} cells.", name, size, cellCount));
    }
}

void RequireIndexes(std::string_view name, const auto& indexes, int cellCount) {
    for (const int index : indexes) {
        engine::RequireInRange(name, index, 0, cellCount - 1);
    }
}

}  // namespace

Cell RoundToCell(const Vec3& cells) {
    const auto round = [](double coordinate) {
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined.
        engine::RequireInRange<double>("A cell coordinate", coordinate,
                                       std::numeric_limits<int>::min(),
                                       std::numeric_limits<int>::max());
        // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
        return static_cast<int>(std::nearbyint(coordinate));
    };
    return {round(cells.x), round(cells.y), round(cells.z)};
}

void KorGridInfo::Describe(engine::TypeBuilder<KorGridInfo>& type) {
    type.Field("IsFireStarted", &KorGridInfo::IsFireStarted)
        .Field("Flammable", &KorGridInfo::Flammable)
        .Field("BorderEmit", &KorGridInfo::BorderEmit)
        .Field("FireSpreaded", &KorGridInfo::FireSpreaded)
        .Field("Resolution", &KorGridInfo::Resolution)
        .Field("HitPoint", &KorGridInfo::HitPoint)
        .Field("LifeTime", &KorGridInfo::LifeTime)
        .Field("MeshBurnAmount", &KorGridInfo::MeshBurnAmount)
        .Field("Smoke", &KorGridInfo::Smoke)
        .Field("MeshToNodeMapping", &KorGridInfo::MeshToNodeMapping)
        .Field("FlammableIndexes", &KorGridInfo::FlammableIndexes)
        .Field("FlammableIndexesHashSet", &KorGridInfo::FlammableIndexesHashSet)
        .Field("XLength", &KorGridInfo::XLength)
        .Field("YLength", &KorGridInfo::YLength)
        .Field("ZLength", &KorGridInfo::ZLength)
        .Field("BorderIndexes", &KorGridInfo::BorderIndexes)
        .Field("CellSize", &KorGridInfo::CellSize)
        .Field("Maxs", &KorGridInfo::Maxs)
        .Field("MaxsMinsDif", &KorGridInfo::MaxsMinsDif)
        .Field("Mins", &KorGridInfo::Mins)
        .Field("PivotPoint", &KorGridInfo::PivotPoint)
        .Field("Positions", &KorGridInfo::Positions)
        .Field("ReferencePoint", &KorGridInfo::ReferencePoint);

    // A grid file holds every value a second time, under the name of its stored field.
    constexpr auto kStored = engine::Mark::SerializeField;
    // These names bind to the same members as the list above, so a field added to one list belongs
    // in the other as well.
    type.Field("isFireStarted", &KorGridInfo::IsFireStarted, kStored)
        .Field("referencePoint", &KorGridInfo::ReferencePoint, kStored)
        .Field("resolution", &KorGridInfo::Resolution, kStored)
        .Field("xLength", &KorGridInfo::XLength, kStored)
        .Field("yLength", &KorGridInfo::YLength, kStored)
        .Field("zLength", &KorGridInfo::ZLength, kStored)
        .Field("mins", &KorGridInfo::Mins, kStored)
        .Field("maxs", &KorGridInfo::Maxs, kStored)
        .Field("maxsMinsDif", &KorGridInfo::MaxsMinsDif, kStored)
        .Field("flammable", &KorGridInfo::Flammable, kStored)
        .Field("flammableIndexes", &KorGridInfo::FlammableIndexes, kStored)
        .Field("flammableIndexesHashSet", &KorGridInfo::FlammableIndexesHashSet, kStored)
        .Field("hitPoint", &KorGridInfo::HitPoint, kStored)
        .Field("lifeTime", &KorGridInfo::LifeTime, kStored)
        .Field("smoke", &KorGridInfo::Smoke, kStored)
        .Field("fireSpreaded", &KorGridInfo::FireSpreaded, kStored)
        .Field("borderIndexes", &KorGridInfo::BorderIndexes, kStored)
        .Field("borderEmit", &KorGridInfo::BorderEmit, kStored)
        .Field("positions", &KorGridInfo::Positions, kStored)
        .Field("meshBurnAmount", &KorGridInfo::MeshBurnAmount, kStored)
        .Field("cellSize", &KorGridInfo::CellSize, kStored)
        .Field("pivotPoint", &KorGridInfo::PivotPoint, kStored)
        .Field("meshToNodeMapping", &KorGridInfo::MeshToNodeMapping, kStored);
}

void KorGridInfo::InitializeDimensions(int x, int y, int z) {
    // Checked before anything is assigned, so a throw leaves the grid as it was.
    RequireLengths(x, y, z);
    XLength = x;
    YLength = y;
    ZLength = z;
    // CellCount multiplies the lengths, so they must be set by now. BorderEmit and MeshBurnAmount
    // get their sizes in EndInitialization.
    Flammable.assign(CellCount(), false);
    HitPoint.assign(CellCount(), 0.0f);
    LifeTime.assign(CellCount(), 0.0f);
    Smoke.assign(CellCount(), 0.0f);
    FireSpreaded.assign(CellCount(), false);
    Positions.assign(CellCount(), {});
}

// Needs Flammable, HitPoint and MeshToNodeMapping to be filled already. The lists are rebuilt from
// nothing, so a second call does not double them, but it does reset BorderEmit and MeshBurnAmount.
void KorGridInfo::EndInitialization() {
    FlammableIndexes.clear();
    BorderIndexes.clear();
    for (int index = 0; index < CellCount(); ++index) {
        if (Flammable[index]) {
            FlammableIndexes.push_back(index);
            // InitializeDimensions leaves 0 here, which is taken to mean that no value was given.
            // Such a cell starts cold and whole at 50, while any other value is kept.
            if (HitPoint[index] == 0.0f) {
                HitPoint[index] = HitPointTreshold;
                FireSpreaded[index] = false;
            }
        }
        const Cell cell = GetDimensionIndexes(index);
        // The bottom layer is left out unless a cell is also on a side. In a 3 x 3 x 3 grid, cells
        // 10 and 13, the bottom and middle of the central column, are the two that are not border.
        if (IsAtAnEnd(cell.x, XLength) || IsAtAnEnd(cell.z, ZLength) || cell.y == YLength - 1) {
            BorderIndexes.push_back(index);
        }
    }
    FlammableIndexesHashSet = CellSet(FlammableIndexes.begin(), FlammableIndexes.end());
    BorderEmit.assign(CellCount(), false);

    // MeshBurnAmount is indexed by mesh, so it must reach past the highest key, which is the last
    // one as the map is ordered by key. With keys 0, 2 and 5 it needs 6 entries; 4 flammable cells
    // leave it at 6, and 40 raise it to 40.
    const std::size_t meshCount =
        MeshToNodeMapping.empty() ? 0 : MeshToNodeMapping.rbegin()->first + 1;
    MeshBurnAmount.assign(std::max(FlammableIndexes.size(), meshCount), 0.0f);
}

void KorGridInfo::Validate() const {
    // Comes first because CellCount multiplies plain ints and could overflow with unchecked
    // lengths.
    RequireLengths(XLength, YLength, ZLength);
    // Written so that a NaN fails too.
    // NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(CellSize.x > 0 && CellSize.y > 0 && CellSize.z > 0)) {
        throw engine::ArgumentError("CellSize must be above 0 on every axis.");
    }
    const int cells = CellCount();
    RequireOnePerCell("Flammable", Flammable.size(), cells);
    RequireOnePerCell("HitPoint", HitPoint.size(), cells);
    RequireOnePerCell("LifeTime", LifeTime.size(), cells);
    RequireOnePerCell("Smoke", Smoke.size(), cells);
    RequireOnePerCell("FireSpreaded", FireSpreaded.size(), cells);
    RequireOnePerCell("BorderEmit", BorderEmit.size(), cells);
    RequireOnePerCell("Positions", Positions.size(), cells);
    RequireIndexes("Each of FlammableIndexes", FlammableIndexes, cells);
    RequireIndexes("Each of FlammableIndexesHashSet", FlammableIndexesHashSet, cells);
    RequireIndexes("Each of BorderIndexes", BorderIndexes, cells);
    // Each key must be an index into MeshBurnAmount, so with that list empty the upper bound is -1
    // and no key fits. A mesh without cells is refused too.
    for (const auto& [mesh, meshCells] : MeshToNodeMapping) {
        engine::RequireInRange("An index into MeshBurnAmount", mesh, 0,
                               static_cast<int>(MeshBurnAmount.size()) - 1);
        RequireIndexes("A cell in MeshToNodeMapping", meshCells, cells);
        if (meshCells.empty()) {
            throw engine::ArgumentError(fmt::format("MeshToNodeMapping has no cell for {}.", mesh));
        }
    }
}

// The inverse of IndexOf. With XLength 4 and YLength 3, index 17 gives x = 17 % 4 = 1, y = 4 % 3 =
// 1 and z = 17 / 12 = 1, and 1 + 4 * (1 + 3 * 1) is 17 again.
Cell KorGridInfo::GetDimensionIndexes(int index) const {
    return {index % XLength, index / XLength % YLength, index / (XLength * YLength)};
}

Cell KorGridInfo::CellAt(const Vec3& position) const {
    // Rounding puts cell i around Mins + i * CellSize, half a cell to each side: with Mins 0 and
    // CellSize 2, position 5.5 is 2.75 cells along and falls in cell 3. The near side is not
    // clamped here; ForEachCellAround clips it.
    return glm::min(Lengths() - 1, RoundToCell((position - Mins) / CellSize));
}

int KorGridInfo::GetGridIndexOfLocalPosition(const Vec3& position) const {
    // Far below the grid the index would not fit.
    const glm::dvec3 cell = CellAt(position);
    // The formula of IndexOf, written out because IndexOf works in ints.
    return engine::SaturateToInt(cell.x + XLength * (cell.y + YLength * cell.z));
}

bool KorGridInfo::IsInsideTheGrid(const Vec3& pos) const {
    // ReferencePoint moves the bounds into the world. Both comparisons are strict, so a position
    // exactly on a face is outside.
    return glm::all(glm::lessThan(ReferencePoint + Mins, pos)) &&
           glm::all(glm::lessThan(pos, ReferencePoint + Maxs));
}

void KorGridInfo::FireLocalPosition(const Vec3& p, int circle) {
    // Sets the value instead of lowering it, so a cell already at -30 goes back to -25. It does
    // not ask whether a cell is flammable. A circle of 0 lights one cell, and 1 lights up to 27.
    ForEachCellAround(CellAt(p), circle,
                      [&](int index, const Cell& /*offset*/) { HitPoint[index] = kIgnited; });
}

void KorGridInfo::CoolWorldPosition(const Vec3& p0, float hitPoint, int range) {
    // The floor of 1 keeps a range of 0 from dividing 0 by 0, which would store a NaN in HitPoint.
    const float width = 2.0f * static_cast<float>(std::max(range, 1));
    ForEachCellAround(CellAt(p0), range, [&](int index, const Cell& offset) {
        // With hitPoint 50 and range 2 the width is 4: the centre gains 50, a direct neighbour 50
        // - 12.5 = 37.5, and the far corner at (2, 2, 2) about 6.7. Even a corner loses less than
        // nine tenths, so a positive hitPoint never heats a cell.
        const float loss = hitPoint * glm::length(Vec3(offset)) / width;
        HitPoint[index] = std::min<float>(HitPoint[index] + hitPoint - loss, HitPointTreshold);
    });
}

bool KorGridInfo::CheckLocalPositionIsOnFire(const Vec3& pos, int radius) const {
    bool isOnFire = false;
    ForEachCellAround(CellAt(pos), radius,
                      [&](int index, const Cell& /*offset*/) { isOnFire |= HitPoint[index] < 0; });
    return isOnFire;
}

// Takes the cell's x as axisIndex and finds the four edges that run along y.
bool KorGridInfo::CheckEdgeXAxis(int index, int axisIndex) const {
    return IsAtAnEnd(axisIndex, XLength) && IsAtAnEnd(GetDimensionIndexes(index).z, ZLength);
}

// Takes the cell's y as axisIndex and finds the four edges that run along x.
bool KorGridInfo::CheckEdgeYAxis(int index, int axisIndex) const {
    return IsAtAnEnd(axisIndex, YLength) && IsAtAnEnd(GetDimensionIndexes(index).z, ZLength);
}

// Takes the cell's z as axisIndex and finds the four edges that run along z. The corners it skips
// at z = 0 are found by CheckEdgeXAxis, as they lie at an end of both x and z.
bool KorGridInfo::CheckEdgeZAxis(int i, int axisIndex, int yAxisIndex) const {
    return axisIndex != 0 && IsAtAnEnd(i % XLength, XLength) && IsAtAnEnd(yAxisIndex, YLength);
}

Vec3 KorGridInfo::GetPositionAt(int index) const {
    // Gives the cell's lowest corner, in the grid's frame. The division is done in floats, as
    // whole numbers would give 0 for each cell. With Mins 0, MaxsMinsDif 10 and 5 cells, cell 4
    // starts at 8.
    return Mins + MaxsMinsDif * (Vec3(GetDimensionIndexes(index)) / Vec3(Lengths()));
}

// Throws std::out_of_range for an index that has no entry in Positions.
Vec3 KorGridInfo::GetCachedRandomPositionAt(int index) const {
    return GetCachedPositionAt(index) + RandomOffset();
}

Vec3 KorGridInfo::GetRandomPositionAt(int index) const {
    return GetPositionAt(index) + RandomOffset();
}

// Each axis is drawn by itself and the offset is added to a cell's position, which therefore
// counts as its lowest corner.
Vec3 KorGridInfo::RandomOffset() const {
    return {engine::Random::Range(0.0f, CellSize.x), engine::Random::Range(0.0f, CellSize.y),
            engine::Random::Range(0.0f, CellSize.z)};
}

}  // namespace Korvane::Engine::Systems::FireSystem::Model
