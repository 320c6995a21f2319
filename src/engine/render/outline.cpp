/*
 * Collects mesh renderers when enabled and adds a rim for each one that can be seen at drawing
 * time.
 */
#include "engine/render/outline.h"

#include "engine/render/draw_list.h"
#include "engine/scene/transform.h"

namespace engine {

void Outline::Describe(TypeBuilder<Outline>& type) {
    type.Field("Color", &Outline::Color).Field("Width", &Outline::Width);
}

void Outline::Draw(DrawList& list) const {
    for (const Ref<MeshRenderer>& renderer : renderers_) {
        // Checked at each draw, since a renderer may have gone or been switched off since the list
        // was made.
        const bool isShown = renderer && renderer->IsActiveAndEnabled();
        if (const Mesh* mesh = isShown ? renderer->MeshToDraw() : nullptr) {
            list.AddOutline(*mesh, renderer->GetTransform().LocalToWorld(), Color, Width);
        }
    }
}

void Outline::HandleEnabled() {
    Enrolled::HandleEnabled();
    // Inactive ones are included so that they get their rim once activated.
    renderers_ = GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive);
}

}  // namespace engine
