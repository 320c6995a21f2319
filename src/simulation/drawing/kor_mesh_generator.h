#pragma once

#include <span>

#include "engine/reactive/signal.h"
#include "engine/scene/component.h"
#include "simulation/drawing/kor_mesh_generator_mesh_data.h"

namespace Korvane::Engine::Drawing {

/// Turns a line drawn in the plane into a mesh: a thin slab along each of its straight runs.
class KorMeshGenerator : public engine::Component {
public:
    const engine::Signal<const Model::KorMeshGeneratorMeshData&>& OnMeshGenerated() const {
        return onMeshGenerated_;
    }

    /// Throws `ArgumentError` for fewer than two points.
    void Generate(std::span<const engine::Vec2> points);

private:
    engine::Signal<const Model::KorMeshGeneratorMeshData&> onMeshGenerated_;
};

}  // namespace Korvane::Engine::Drawing
