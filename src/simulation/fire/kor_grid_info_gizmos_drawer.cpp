/*
 * Draws the cells of a fire grid as boxes while the application is playing. OnGizmos first
 * refreshes grid_ through Grid and then draws at most one view, with borders before flammable
 * cells and those before the spread map. The drawing methods use grid_ without a check of their
 * own, so they must run after that refresh.
 */
#include "simulation/fire/kor_grid_info_gizmos_drawer.h"

#include <vector>

#include "engine/assets/application.h"
#include "engine/render/gizmos.h"
#include "simulation/fire/kor_fire_creator.h"

namespace Korvane::Engine::Systems::FireSystem::Gizmos {

namespace {

using Model::KorGridInfo;

constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

bool IsOnAnEdge(const KorGridInfo& grid, int index) {
    const Model::Cell cell = grid.GetDimensionIndexes(index);
    // CheckEdgeZAxis takes z first and then y, unlike the usual order.
    return grid.CheckEdgeXAxis(index, cell.x) || grid.CheckEdgeYAxis(index, cell.y) ||
           grid.CheckEdgeZAxis(index, cell.z, cell.y);
}

}  // namespace

void KorGridInfoGizmosDrawer::Describe(engine::TypeBuilder<KorGridInfoGizmosDrawer>& type) {
    type.Base<KorGizmosDrawerBase>()
        .Field("isDrawBorders", &KorGridInfoGizmosDrawer::IsDrawBorders)
        .Field("isDrawFlammables", &KorGridInfoGizmosDrawer::IsDrawFlammables)
        .Field("isDrawSpreadMap", &KorGridInfoGizmosDrawer::IsDrawSpreadMap)
        .Field("isDrawAllSpreadMap", &KorGridInfoGizmosDrawer::IsDrawAllSpreadMap);
}

// Asks the creator each time, so a grid that it replaces is picked up. Without a creator on the
// object, the last grid stays in use.
std::shared_ptr<const KorGridInfo> KorGridInfoGizmosDrawer::Grid() {
    if (const auto creator = GetComponent<KorFireCreator>()) {
        grid_ = creator->Grid();
    }
    return grid_;
}

void KorGridInfoGizmosDrawer::OnGizmos() {
    if (!engine::Application::Current().IsPlaying || !Grid()) {
        return;
    }
    if (IsDrawBorders) {
        DrawMarked([this](int cell) { return IsOnAnEdge(*grid_, cell); });
    } else if (IsDrawFlammables) {
        DrawMarked([this](int cell) { return grid_->Flammable[cell]; });
    } else if (IsDrawSpreadMap) {
        DrawSpreadMap();
    }
}

template <class Test>
void KorGridInfoGizmosDrawer::DrawMarked(Test isMarked) const {
    std::vector<int> marked;
    for (int cell = 0; cell < grid_->CellCount(); ++cell) {
        if (isMarked(cell)) {
            // Marked cells wait until the others are done, so that their red outlines come after
            // the white ones on the edges they share.
            marked.push_back(cell);
        } else {
            DrawCell(cell, engine::kWhite, false);
        }
    }
    for (const int cell : marked) {
        DrawCell(cell, engine::kRed, true);
    }
}

void KorGridInfoGizmosDrawer::DrawSpreadMap() const {
    std::vector<bool> isDrawn(grid_->CellCount());
    const auto drawOnce = [&](int cell, const engine::Color& color, bool isFilled) {
        // Neighbourhoods of hot cells overlap, and this keeps a shared cell from being drawn again
        // for each of them.
        if (!isDrawn[cell]) {
            DrawCell(cell, color, isFilled);
            isDrawn[cell] = true;
        }
    };
    for (const int cell : grid_->FlammableIndexes) {
        if (const float hitPoints = grid_->HitPoint[cell]; hitPoints < 0.0f) {
            // Runs from 0 at 0 hit points to 1 at -30, so -15 gives 0.5, halfway from yellow to
            // red. Anything colder than 0 never gets here.
            const float heat = engine::Clamp01(hitPoints / KorGridInfo::kFullyAlight);
            // Drawn without asking isDrawn, so a hot cell shows its own heat even if an earlier
            // neighbour has painted it yellow.
            DrawCell(cell, engine::Lerp(kYellow, engine::kRed, heat), true);
            // Must come before the visit below, which includes the cell itself at offset 0 and
            // would paint it plain yellow.
            isDrawn[cell] = true;
            grid_->ForEachCellAround(grid_->GetDimensionIndexes(cell), 1,
                                     [&](int neighbour, const Model::Cell& /*offset*/) {
                                         drawOnce(neighbour, kYellow, true);
                                     });
        } else if (IsDrawAllSpreadMap) {
            drawOnce(cell, engine::kGreen, false);
        }
    }
}

void KorGridInfoGizmosDrawer::DrawCell(int cell, const engine::Color& color, bool isFilled) const {
    // Cached positions are relative to the grid's origin, so the object's current position is
    // added and the drawing moves along with it.
    const engine::Vec3 position = grid_->GetCachedPositionAt(cell) + GetTransform().Position();
    engine::Gizmos::SetColor(color);
    if (isFilled) {
        engine::Gizmos::DrawBox(position, grid_->CellSize);
    }
    engine::Gizmos::DrawWireBox(position, grid_->CellSize);
}

}  // namespace Korvane::Engine::Systems::FireSystem::Gizmos
