/*
 * Picks a material for a colour and numbers the beads of a picture. The choice goes from an exact
 * match to the nearest colour sum; the numbering walks `rows` in order and turns every second row
 * around unless `isReturnToHead` is set.
 */
#include "game/misc/cube_image_creator.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/table/bead_grid.h"

namespace Korvane::Pellora::Misc {

void CubeImageCreator::Describe(engine::TypeBuilder<CubeImageCreator>& type) {
    type.Field("isReturnToHead", &CubeImageCreator::isReturnToHead)
        .Field("scanningRange", &CubeImageCreator::scanningRange)
        .Field("materialsFolderPath", &CubeImageCreator::materialsFolderPath)
        .Field("texture", &CubeImageCreator::texture)
        .Field("cubeTemplate", &CubeImageCreator::cubeTemplate)
        .Field("cubeRotation", &CubeImageCreator::cubeRotation)
        .Field("targetMaterials", &CubeImageCreator::targetMaterials)
        .Field("materials", &CubeImageCreator::materials);
}

void CubeImageCreator::HandleCreated() {
    engine::DestroyImmediate(this);
}

engine::Ref<engine::Material> CubeImageCreator::IsSameColor(const engine::Color& color) const {
    const std::string wanted = color.ToHtmlRgb();
    // A `targetMaterials` that is set replaces `materials`, even when it is empty.
    for (const auto& material : targetMaterials ? *targetMaterials : materials) {
        if (material->Color.ToHtmlRgb() == wanted) {
            return material;
        }
    }
    const float sum = color.R + color.G + color.B;
    // Only sums are compared, so different hues can tie: pure red and pure blue both give 1. The
    // earlier entry wins a tie.
    const auto nearest = std::ranges::min_element(
        targetMaterialsDic, {}, [sum](const auto& entry) { return std::abs(entry.second - sum); });
    return nearest == targetMaterialsDic.end() ? nullptr : nearest->first;
}

void CubeImageCreator::CalculateCubeIndexes() {
    int index = 0;
    for (std::size_t number = 0; number < rows.size(); ++number) {
        // A copy, so that the reversal leaves `rows` as it was.
        std::vector<CubeImageInfo> row = rows[number];
        // Two rows of three get 0, 1, 2 and then, seen from the same side, 5, 4, 3.
        if (number % 2 == 1 && !isReturnToHead) {
            std::ranges::reverse(row);
        }
        for (const CubeImageInfo& cell : row) {
            if (const auto item = cell.Object->GetComponent<GridSystem::BeadGridItem>()) {
                item->Index = index++;
            }
        }
    }
}

}  // namespace Korvane::Pellora::Misc
