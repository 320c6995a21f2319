#pragma once

#include "core/contracts/kor_contracts.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::Extensions::KorSceneObjectExt {

template <class T>
engine::Ref<T> GetOrAddComponent(engine::SceneObject& src) {
    const engine::Ref<T> found = src.GetComponent<T>();
    return found ? found : src.AddComponent<T>();
}

/// From the object or its children, else from its parents, else newly added.
template <class T>
engine::Ref<T> GetComponentAtAnyCost(engine::SceneObject& src) {
    if (const engine::Ref<T> below = src.GetComponentInChildren<T>()) {
        return below;
    }
    const engine::Ref<T> above = src.GetComponentInParent<T>();
    return above ? above : src.AddComponent<T>();
}

template <class T>
bool HasComponent(const engine::SceneObject& src) {
    return static_cast<bool>(src.GetComponent<T>());
}

bool HasComponent(const engine::SceneObject& src, const engine::TypeInfo& type,
                  engine::Ref<engine::Component>& component);

/// Sets the active state of the object that `condition` chooses, and says whether there was one.
/// Choosing a `reference` that is not given is an error.
bool ChangeVisibilityByCondition(engine::Ref<engine::SceneObject> src,
                                 IKorVisibilityCondition condition, bool value,
                                 engine::Ref<engine::SceneObject> reference = {});

}  // namespace Korvane::Engine::Extensions::KorSceneObjectExt
