/*
 * Prepares a bead picture when its objects are created: a cell notes its shared material and, on
 * being enabled, its position, while the grid gathers the cells in order of their index.
 */
#include "game/table/bead_grid.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"

namespace Korvane::Pellora::GridSystem {

void BeadGridItem::Describe(engine::TypeBuilder<BeadGridItem>& type) {
    type.Field("Index", &BeadGridItem::Index);
}

engine::Ref<engine::Outline> BeadGridItem::Outline() const {
    return GetComponent<engine::Outline>();
}

void BeadGridItem::HandleCreated() {
    if (const auto outline = Outline()) {
        outline->Width = 5.0f;
    }
    Material = GetComponent<engine::Renderer>()->SharedMaterial();
}

void BeadGridItem::HandleEnabled() {
    StartPosition = GetTransform().Position();
}

void BeadGrid::HandleCreated() {
    const auto& cells = GetTransform().Child(0).Children();
    Items.assign(cells.begin(), cells.end());
    // Sets the order by Index, not by place in the scene. The stable sort keeps cells that share
    // an Index in child order.
    std::ranges::stable_sort(Items, {}, [](const engine::Ref<engine::Transform>& cell) {
        return cell->GetComponent<BeadGridItem>()->Index;
    });
}

}  // namespace Korvane::Pellora::GridSystem
