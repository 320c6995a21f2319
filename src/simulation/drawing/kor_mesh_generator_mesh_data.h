#pragma once

#include <memory>

#include "engine/mesh/mesh.h"

namespace Korvane::Engine::Drawing::Model {

struct KorMeshGeneratorMeshData {
    /// The mesh lives as long as someone keeps this pointer: a `Ref` to it is not enough.
    std::shared_ptr<engine::Mesh> Mesh;
    /// The greatest x among the points.
    float RightMostPoint = 0.0f;
};

}  // namespace Korvane::Engine::Drawing::Model
