#pragma once

#include <ranges>

#include "core/contracts/kor_contracts.h"
#include "core/extensions/kor_vector3_ext.h"
#include "engine/base/generator.h"
#include "engine/scene/transform.h"

/// Positions are in world space unless they are called local. An operation that changes the
/// transform returns it, for chaining.
namespace Korvane::Engine::Extensions::KorTransformExt {

namespace detail {

template <auto Edit>
struct EditPosition {
    engine::Transform& operator()(engine::Transform& src, const auto&... values) const {
        src.SetPosition(Edit(src.Position(), values...));
        return src;
    }
};

}  // namespace detail

// These take the values that their namesakes in `KorVector3Ext` take.
inline constexpr detail::EditPosition<KorVector3Ext::SetX> SetPositionX;
inline constexpr detail::EditPosition<KorVector3Ext::SetY> SetPositionY;
inline constexpr detail::EditPosition<KorVector3Ext::SetZ> SetPositionZ;
inline constexpr detail::EditPosition<KorVector3Ext::SetXY> SetPositionXY;
inline constexpr detail::EditPosition<KorVector3Ext::SetXZ> SetPositionXZ;
inline constexpr detail::EditPosition<KorVector3Ext::SetYZ> SetPositionYZ;

inline constexpr detail::EditPosition<KorVector3Ext::IncreaseX> IncreasePositionX;
inline constexpr detail::EditPosition<KorVector3Ext::IncreaseY> IncreasePositionY;
inline constexpr detail::EditPosition<KorVector3Ext::IncreaseZ> IncreasePositionZ;
inline constexpr detail::EditPosition<KorVector3Ext::IncreaseXY> IncreasePositionXY;
inline constexpr detail::EditPosition<KorVector3Ext::IncreaseXZ> IncreasePositionXZ;
inline constexpr detail::EditPosition<KorVector3Ext::IncreaseYZ> IncreasePositionYZ;

inline constexpr detail::EditPosition<KorVector3Ext::DecreaseX> DecreasePositionX;
inline constexpr detail::EditPosition<KorVector3Ext::DecreaseY> DecreasePositionY;
inline constexpr detail::EditPosition<KorVector3Ext::DecreaseZ> DecreasePositionZ;
inline constexpr detail::EditPosition<KorVector3Ext::DecreaseXY> DecreasePositionXY;
inline constexpr detail::EditPosition<KorVector3Ext::DecreaseXZ> DecreasePositionXZ;
inline constexpr detail::EditPosition<KorVector3Ext::DecreaseYZ> DecreasePositionYZ;

engine::Transform& ResetLocalPosition(engine::Transform& src);
engine::Transform& ResetLocalRotation(engine::Transform& src);
engine::Transform& ResetLocalScale(engine::Transform& src);
engine::Transform& ResetPosition(engine::Transform& src);
engine::Transform& ResetRotation(engine::Transform& src);

/// Resets the world position, but the local rotation and scale.
engine::Transform& ResetTransform(engine::Transform& src);

/// With `isAll`, the whole subtree, depth first. The hierarchy is read as the walk goes.
engine::Generator<engine::Ref<engine::Transform>> GetChildren(engine::Ref<engine::Transform> src,
                                                              bool isAll = true);

/// From the parent up to the root.
engine::Generator<engine::Ref<engine::Transform>> GetParents(engine::Ref<engine::Transform> src);

/// The mean position; not-a-number for no transforms.
engine::Vec3 GetCenterPosition(std::ranges::input_range auto&& src) {
    engine::Vec3 sum(0.0f);
    float count = 0.0f;
    for (const auto& transform : src) {
        sum += transform->Position();
        count += 1.0f;
    }
    return sum / count;
}

/// The scale that undoes the local scale.
engine::Vec3 Invert(const engine::Transform& src);

/// The search begins with `src` itself.
engine::Ref<engine::Transform> GetFirstParentHasDifferentLocalScale(
    engine::Transform& src, const engine::Vec3& localScale = engine::Vec3(1.0f));

/// Turns about the vertical to face `target`: all the way, or by the fraction `damp`.
void LookAtY(engine::Transform& src, const engine::Vec3& target, float damp = 1.0f);

bool ChangeVisibilityByCondition(engine::Transform& src, IKorVisibilityCondition condition,
                                 bool value, engine::Ref<engine::SceneObject> reference = {});

}  // namespace Korvane::Engine::Extensions::KorTransformExt
