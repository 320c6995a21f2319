#pragma once

#include "engine/mesh/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Holds the mesh of an object, for its renderer and its collider.
class MeshFilter : public Component {
public:
    static void Describe(TypeBuilder<MeshFilter>& type) { type.Field("Mesh", &MeshFilter::Mesh); }

    Ref<engine::Mesh> Mesh;
};

}  // namespace engine
