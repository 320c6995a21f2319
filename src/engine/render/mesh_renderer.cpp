/*
 * Submits one mesh to the draw list once per material slot, taking the renderer's own mesh first
 * and the filter's otherwise.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Base<Renderer>()
        .Field("Mesh", &MeshRenderer::Mesh)
        .Field("CastsShadows", &MeshRenderer::CastsShadows);
}

const Mesh* MeshRenderer::MeshToDraw() {
    if (const engine::Mesh* own = Mesh.Get()) {
        return own;
    }
    // The filter is looked up on first need and then kept; while none is found, each call searches
    // again.
    if (!filter_) {
        filter_ = GetComponent<MeshFilter>();
    }
    return filter_ ? filter_->Mesh.Get() : nullptr;
}

void MeshRenderer::Draw(DrawList& list) {
    const engine::Mesh* mesh = MeshToDraw();
    if (!mesh) {
        return;
    }
    // Slot 0 is drawn even when the material count is zero.
    for (std::size_t slot = 0; slot == 0 || slot < MaterialCount(); ++slot) {
        list.AddMesh(*mesh, MaterialToDraw(slot), GetTransform().LocalToWorld(), kWhite,
                     CastsShadows);
    }
}

}  // namespace engine
