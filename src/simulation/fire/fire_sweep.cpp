/*
 * Advances the fire in one grid by a step, in place. The constructor sorts the box around each
 * cell into bit masks of flammable and air cells, and Run follows those masks instead of looking
 * again. The walk goes in index order on live values, so a cell worn hot early in a sweep can wear
 * its own neighbours later in the same one. Venting and burn amounts come after the walk and use
 * what it left.
 */
#include "simulation/fire/fire_sweep.h"

#include <algorithm>
#include <bit>

namespace Korvane::Engine::Systems::FireSystem {

namespace {

using Model::KorGridInfo;

constexpr int kWearPercentLimit = 300;

// Numbers the places of the box from 0 to 26, so that each has a bit of its own: (-1, -1, -1)
// gives 0, the cell itself 13 and (1, 1, 1) gives 26.
int PlaceInBox(const Model::Cell& offset) {
    return (offset.x + 1) * 9 + (offset.y + 1) * 3 + (offset.z + 1);
}

}  // namespace

FireSweep::FireSweep(KorGridInfo& grid, engine::RandomGenerator random)
    : grid_(grid), random_(random), surroundings_(grid.CellCount()), processed_(grid.CellCount()) {
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        Surroundings& around = surroundings_[cell];
        grid.ForEachCellAround(grid.GetDimensionIndexes(cell), 1,
                               [&](int neighbour, const Model::Cell& offset) {
                                   const int place = PlaceInBox(offset);
                                   // One table serves the whole grid, which relies on a place
                                   // lying at the same index distance from every cell.
                                   boxOffsets_[place] = neighbour - cell;
                                   if (grid.Flammable[neighbour]) {
                                       around.Flammable |= 1U << place;
                                   } else if (neighbour != cell) {
                                       around.Air |= 1U << place;
                                   }
                               });
    }
}

template <class Visitor>
void FireSweep::ForEachOf(std::uint32_t boxCells, int center, Visitor visit) const {
    // Dropping the lowest set bit each time visits the places in ascending order: 0b10100 gives 2,
    // then 4.
    for (; boxCells != 0; boxCells &= boxCells - 1) {
        visit(center + boxOffsets_[std::countr_zero(boxCells)]);
    }
}

bool FireSweep::Run(float hitDelta, const std::stop_token& stop) {
    std::ranges::fill(processed_, false);
    bool wasAnyHot = false;
    for (int cell = 0, count = grid_.CellCount(); cell < count && !stop.stop_requested(); ++cell) {
        const float smoke = grid_.Smoke[cell];
        if (grid_.HitPoint[cell] < KorGridInfo::kSpreadingBelow) {
            wasAnyHot = true;
            ForEachOf(surroundings_[cell].Flammable, cell,
                      [&](int neighbour) { Wear(neighbour, hitDelta); });
        }
        if (smoke > 0.0f && surroundings_[cell].Air != 0) {
            ShareSmoke(cell, smoke);
        }
    }
    VentSmoke();
    UpdateBurnAmounts();
    return wasAnyHot;
}

void FireSweep::Wear(int cell, float hitDelta) {
    if (processed_[cell]) {
        return;
    }
    processed_[cell] = true;
    // With a `hitDelta` of 0.4, a draw of 150 takes 0.6 from the hit points and from the fuel
    // alike.
    const float wear = hitDelta * static_cast<float>(random_.Range(0, kWearPercentLimit)) / 100.0f;
    if (float& hitPoints = grid_.HitPoint[cell]; hitPoints > KorGridInfo::kFullyAlight) {
        hitPoints -= wear;
    }
    if (float& fuel = grid_.LifeTime[cell]; fuel > 0.0f) {
        fuel = std::clamp(fuel - wear, 0.0f, KorGridInfo::kFullFuel);
    }
    grid_.Smoke[cell] += EmitAmount;
}

// The cell and the air around it all end at their mean: 0.6 beside 0 and 0.3 leaves 0.3 in each.
void FireSweep::ShareSmoke(int cell, float smoke) {
    const std::uint32_t air = surroundings_[cell].Air;
    float* const smokes = grid_.Smoke.data();
    int count = 1;
    ForEachOf(air, cell, [&](int neighbour) {
        smoke += smokes[neighbour];
        ++count;
    });
    const float mean = smoke / static_cast<float>(count);
    smokes[cell] = mean;
    ForEachOf(air, cell, [&](int neighbour) { smokes[neighbour] = mean; });
}

void FireSweep::VentSmoke() {
    for (const int cell : grid_.BorderIndexes) {
        if (grid_.Smoke[cell] > KorGridInfo::SmokeEmitTreshold) {
            grid_.Smoke[cell] -= EmitAmount;
            grid_.BorderEmit[cell] = true;
        }
    }
}

void FireSweep::UpdateBurnAmounts() {
    for (const auto& [mesh, cells] : grid_.MeshToNodeMapping) {
        float fuel = 0.0f;
        for (const int cell : cells) {
            fuel += grid_.LifeTime[cell];
        }
        // A mesh needs at least one cell, or this divides by zero. One full cell and one half
        // spent give 1 - 1.5 / 2 = 0.25.
        grid_.MeshBurnAmount[mesh] =
            1.0f - fuel / (static_cast<float>(cells.size()) * KorGridInfo::kFullFuel);
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem
