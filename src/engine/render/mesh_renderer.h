#pragma once

#include "engine/mesh/mesh_filter.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh, once with each of its materials.
class MeshRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// When empty, the mesh is that of the object's `MeshFilter`.
    Ref<engine::Mesh> Mesh;
    bool CastsShadows = true;

    /// Null when there is none.
    const engine::Mesh* MeshToDraw();

    void Draw(DrawList& list) override;

private:
    Ref<MeshFilter> filter_;
};

}  // namespace engine
