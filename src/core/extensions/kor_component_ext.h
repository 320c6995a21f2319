#pragma once

#include <limits>
#include <ranges>
#include <vector>

#include "core/extensions/kor_scene_object_ext.h"
#include "engine/scene/transform.h"

/// Those that get, add or test for a component work on the object that holds `src`.
namespace Korvane::Engine::Extensions::KorComponentExt {

namespace detail {

/// `measure` gives the distance between two points; only a distance below `least` counts.
template <std::ranges::input_range Range, class Measure>
std::ranges::range_value_t<Range> Nearest(Range&& components, const engine::Vec3& point,
                                          Measure measure, float least) {
    std::ranges::range_value_t<Range> nearest{};
    for (const auto& component : components) {
        const float distance = measure(component->GetTransform().Position(), point);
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
    return detail::Nearest(
        src | std::views::filter(&engine::Ref<T>::Get), toPoint,
        [](const engine::Vec3& a, const engine::Vec3& b) { return engine::SquaredLength(a - b); },
        engine::kInfinity);
}

/// The element nearest to `src`, and of equals the first. Every element must be alive. Equals are
/// judged by the distance itself, not its square: two squares that differ may round to one root.
template <std::ranges::input_range Range>
std::ranges::range_value_t<Range> GetSoClosest(const engine::Component& src, Range&& list) {
    return detail::Nearest(
        list, src.GetTransform().Position(),
        [](const engine::Vec3& a, const engine::Vec3& b) { return glm::distance(a, b); },
        std::numeric_limits<float>::max());
}

}  // namespace Korvane::Engine::Extensions::KorComponentExt
