#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Korvane::Pellora::Core::Obstacle {

/// A bead together with the pieces that it bursts into.
class FractalBead : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<FractalBead>& type);

    std::vector<engine::Ref<engine::Transform>> Fractures;
    engine::Ref<engine::MeshRenderer> MainMesh;

    virtual void SetMaterials(const engine::Ref<engine::Material>& material);
};

}  // namespace Korvane::Pellora::Core::Obstacle
