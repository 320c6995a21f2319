/*
 * Looks up components by run-time type and switches the active state of an object, its parent or a
 * given reference. The result tells the caller whether there was an object to switch.
 */
#include "core/extensions/kor_scene_object_ext.h"

#include "engine/scene/transform.h"

namespace Korvane::Engine::Extensions::KorSceneObjectExt {

bool HasComponent(const engine::SceneObject& src, const engine::TypeInfo& type,
                  engine::Ref<engine::Component>& component) {
    // The caller's reference is overwritten even when nothing is found.
    component = src.GetComponent(type);
    return static_cast<bool>(component);
}

bool ChangeVisibilityByCondition(engine::Ref<engine::SceneObject> src,
                                 IKorVisibilityCondition condition, bool value,
                                 engine::Ref<engine::SceneObject> reference) {
    // An empty `src` is refused before the condition is looked at, so even `Reference` does
    // nothing without it.
    if (!src) {
        return false;
    }
    switch (condition) {
        case IKorVisibilityCondition::Self:
            src->SetActive(value);
            return true;
        case IKorVisibilityCondition::Parent:
            // A root has no parent, so nothing changes and the result is false.
            if (const engine::Ref<engine::Transform> parent = src->GetTransform().Parent()) {
                parent->GetSceneObject().SetActive(value);
                return true;
            }
            return false;
        case IKorVisibilityCondition::Reference:
            reference->SetActive(value);
            return true;
        default:
            return false;
    }
}

}  // namespace Korvane::Engine::Extensions::KorSceneObjectExt
