#pragma once

#include <memory>

#include "engine/math/color.h"
#include "simulation/fire/kor_grid_info.h"
#include "simulation/gizmos/kor_gizmos_drawer_base.h"

namespace Korvane::Engine::Systems::FireSystem::Gizmos {

/// Shows the cells of a fire's grid, in the first of its three modes that is switched on.
class KorGridInfoGizmosDrawer : public Engine::Gizmos::KorGizmosDrawerBase {
public:
    static void Describe(engine::TypeBuilder<KorGridInfoGizmosDrawer>& type);

    /// The edges of the grid in red.
    bool IsDrawBorders = false;
    /// The flammable cells in red.
    bool IsDrawFlammables = false;
    /// The burning cells from yellow to red, and the cells around them in yellow.
    bool IsDrawSpreadMap = false;
    /// Adds the other flammable cells to the spread map, in green.
    bool IsDrawAllSpreadMap = false;

protected:
    /// That of the fire creator on the same object; null until it has one.
    std::shared_ptr<const Model::KorGridInfo> Grid();

    void OnGizmos() override;

private:
    template <class Test>
    void DrawMarked(Test isMarked) const;
    void DrawSpreadMap() const;
    void DrawCell(int cell, const engine::Color& color, bool isFilled) const;

    std::shared_ptr<const Model::KorGridInfo> grid_;
};

}  // namespace Korvane::Engine::Systems::FireSystem::Gizmos
