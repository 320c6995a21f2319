#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/template.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Korvane::Pellora::Misc {

/// The settings and helpers for turning a texture into a bead picture. It is an authoring tool,
/// and removes itself from a running game.
class CubeImageCreator : public engine::Component {
public:
    struct CubeImageInfo {
        int ColumnIndex = 0;
        int RowIndex = 0;
        engine::Ref<engine::Transform> Object;
    };
    using Materials = std::vector<engine::Ref<engine::Material>>;

    static void Describe(engine::TypeBuilder<CubeImageCreator>& type);

    /// Every row is numbered from the same side, instead of back and forth.
    bool isReturnToHead = false;
    int scanningRange = 8;
    std::string materialsFolderPath;
    engine::Ref<engine::Texture> texture;
    engine::Ref<engine::Template> cubeTemplate;
    engine::Vec3 cubeRotation{0.0f};
    std::optional<Materials> targetMaterials;
    /// Materials, each with the sum of the red, green and blue that it stands for.
    std::vector<std::pair<engine::Ref<engine::Material>, float>> targetMaterialsDic;
    std::vector<std::vector<CubeImageInfo>> rows;
    Materials materials;

    // These need an editor, and do nothing in the game.
    void CreateCubes() {}
    void ClearCubes() {}
    void SaveTemplate() {}

    /// The material of exactly that colour, else the nearest of `targetMaterialsDic`, else none.
    engine::Ref<engine::Material> IsSameColor(const engine::Color& color) const;

    /// Numbers the `BeadGridItem`s of `rows` from 0.
    void CalculateCubeIndexes();

protected:
    void HandleCreated() override;
};

}  // namespace Korvane::Pellora::Misc
