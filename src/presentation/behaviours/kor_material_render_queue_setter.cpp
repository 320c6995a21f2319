/*
 * Writes one render queue value into the materials of the object's own renderer and of those below
 * it, as three flags select. The value is applied at start and again on each SetValue, so a
 * renderer added in between keeps its old queue until the next call.
 */
#include "presentation/behaviours/kor_material_render_queue_setter.h"

#include "engine/render/renderer.h"

namespace Korvane::Engine {

void KorMaterialRenderQueueSetter::Describe(
    engine::TypeBuilder<KorMaterialRenderQueueSetter>& type) {
    type.Base<IKorMaterialRenderQueueSetter>()
        .Field("value", &KorMaterialRenderQueueSetter::value_)
        .Field("isIncludeSelf", &KorMaterialRenderQueueSetter::isIncludeSelf_)
        .Field("isIncludeChildren", &KorMaterialRenderQueueSetter::isIncludeChildren_)
        .Field("isIncludeChildrenInactiveRenderers",
               &KorMaterialRenderQueueSetter::isIncludeChildrenInactiveRenderers_);
}

void KorMaterialRenderQueueSetter::SetValue(int renderQueue) {
    // Stored as well as applied, because the start handler applies the stored value and would
    // otherwise undo a call made before it.
    value_ = renderQueue;
    UpdateValue(renderQueue);
}

void KorMaterialRenderQueueSetter::UpdateValue(int value) {
    if (const auto own = GetComponent<engine::Renderer>(); own && isIncludeSelf_) {
        own->InstanceMaterial()->RenderQueue = value;
    }
    if (isIncludeChildren_) {
        const auto search = isIncludeChildrenInactiveRenderers_ ? engine::Search::IncludeInactive
                                                                : engine::Search::Active;
        // With both include flags on, the object's own renderer simply receives the same value
        // twice.
        for (const auto& renderer : GetComponentsInChildren<engine::Renderer>(search)) {
            renderer->InstanceMaterial()->RenderQueue = value;
        }
    }
}

}  // namespace Korvane::Engine
