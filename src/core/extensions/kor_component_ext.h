#pragma once

#include <ranges>
#include <vector>

#include "core/extensions/kor_scene_object_ext.h"
#include "engine/scene/transform.h"

/// Those that get, add or test for a component work on the object that holds `src`.
namespace Korvane::Engine::Extensions::KorComponentExt {

namespace detail {

template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> Nearest(Range&& components, const engine::Vec3& point) {
    std::ranges::range_value_t<Range> nearest{};
    float least = engine::kInfinity;
    for (const auto& component : components) {
        const float distance = engine::SquaredLength(component->GetTransform().Position() - point);
        if (distance < least) {
            least = distance;
            nearest = component;
        }
    }
    return nearest;
}

}  // namespace detail

template <class T>
engine::Ref<T> AddComponent(const engine::Component& src) {
    return src.GetSceneObject().AddComponent<T>();
}

template <class T>
engine::Ref<T> GetOrAddComponent(const engine::Component& src) {
    return KorSceneObjectExt::GetOrAddComponent<T>(src.GetSceneObject());
}

template <class T>
bool HasComponent(const engine::Component& src) {
    return KorSceneObjectExt::HasComponent<T>(src.GetSceneObject());
}

inline bool HasComponent(const engine::Component& src, const engine::TypeInfo& type,
                         engine::Ref<engine::Component>& component) {
    return KorSceneObjectExt::HasComponent(src.GetSceneObject(), type, component);
}

/// The living element nearest to the point, and of equals the first; empty when there is none.
template <class T>
engine::Ref<T> GetClosest(const std::vector<engine::Ref<T>>& src, const engine::Vec3& toPoint) {
    return detail::Nearest(src | std::views::filter(&engine::Ref<T>::Get), toPoint);
}

/// The element nearest to `src`, and of equals the first. Every element must be alive.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> GetSoClosest(const engine::Component& src, Range&& list) {
    return detail::Nearest(list, src.GetTransform().Position());
}

}  // namespace Korvane::Engine::Extensions::KorComponentExt
