/*
 * Resets, walks and turns transforms. The resets return the transform they were given so that
 * calls can be nested, and the walks yield one transform at a time, so callers can stop early.
 */
#include "core/extensions/kor_transform_ext.h"

#include "core/extensions/kor_scene_object_ext.h"

namespace Korvane::Engine::Extensions::KorTransformExt {

using engine::Ref;
using engine::Transform;
using engine::Vec3;

Transform& ResetLocalPosition(Transform& src) {
    src.SetLocalPosition(Vec3(0.0f));
    return src;
}

Transform& ResetLocalRotation(Transform& src) {
    src.SetLocalRotation(engine::kNoRotation);
    return src;
}

Transform& ResetLocalScale(Transform& src) {
    src.SetLocalScale(Vec3(1.0f));
    return src;
}

Transform& ResetPosition(Transform& src) {
    src.SetPosition(Vec3(0.0f));
    return src;
}

Transform& ResetRotation(Transform& src) {
    src.SetRotation(engine::kNoRotation);
    return src;
}

Transform& ResetTransform(Transform& src) {
    // The calls run from the inside out: position, then rotation, then scale.
    return ResetLocalScale(ResetLocalRotation(ResetPosition(src)));
}

engine::Generator<Ref<Transform>> GetChildren(Ref<Transform> src, bool isAll) {
    // The reference and the child count are tested again on each step, because the caller runs
    // between two yields. An empty `src` yields nothing.
    for (int i = 0; src && i < src->ChildCount(); ++i) {
        const Ref<Transform> child = &src->Child(i);
        co_yield child;
        if (isAll) {
            // The nested call relies on `isAll` being true by default. If A holds B and D, and B
            // holds C, the order is B, C, D.
            for (const Ref<Transform>& descendant : GetChildren(child)) {
                co_yield descendant;
            }
        }
    }
}

engine::Generator<Ref<Transform>> GetParents(Ref<Transform> src) {
    for (Ref<Transform> parent = src->Parent(); parent; parent = parent->Parent()) {
        co_yield parent;
    }
}

Vec3 Invert(const Transform& src) {
    // Works on each axis alone: (2, 4, 0.5) gives (0.5, 0.25, 2), and a scale of 0 gives infinity.
    return 1.0f / src.LocalScale();
}

Ref<Transform> GetFirstParentHasDifferentLocalScale(Transform& src, const Vec3& localScale) {
    Ref<Transform> current = &src;
    // Ends with an empty reference when the whole chain up to the root has nearly the same scale.
    while (current && engine::NearlyEqual(current->LocalScale(), localScale)) {
        current = current->Parent();
    }
    return current;
}

void LookAtY(Transform& src, const Vec3& target, float damp) {
    const Vec3 direction = KorVector3Ext::ResetY(target - src.Position());
    // A target straight above or below leaves no level direction to face, so the rotation stays as
    // it is.
    if (!engine::NearlyEqual(direction, Vec3(0.0f))) {
        // `damp` is a share of the remaining turn: 0.25 covers a quarter of it, and values above 1
        // act as 1.
        src.SetRotation(
            glm::slerp(src.Rotation(), engine::LookRotation(direction), engine::Clamp01(damp)));
    }
}

bool ChangeVisibilityByCondition(Transform& src, IKorVisibilityCondition condition, bool value,
                                 Ref<engine::SceneObject> reference) {
    return KorSceneObjectExt::ChangeVisibilityByCondition(&src.GetSceneObject(), condition, value,
                                                          reference);
}

}  // namespace Korvane::Engine::Extensions::KorTransformExt
