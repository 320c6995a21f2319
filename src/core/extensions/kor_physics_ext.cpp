/*
 * Adds small helpers for colliders, layer masks and rigid bodies. The collision tests compare
 * world bounds and not exact shapes, and the list forms all come down to the test of a single
 * pair.
 */
#include "core/extensions/kor_physics_ext.h"

#include <algorithm>
#include <cmath>

#include "engine/base/random.h"
#include "engine/physics/physics.h"

namespace Korvane::Engine::Extensions {

using engine::Collider;
using engine::Vec3;

Vec3 KorBoxColliderExt::GetRandomPoint(const engine::BoxCollider& src) {
    const Vec3 half = src.Size() * 0.5f;
    Vec3 point = src.Center();
    // Each axis draws its own offset in the box's local space. A size of 2 around a centre of 5
    // gives a value from 4 to 6, and the transform is applied only afterwards.
    for (int axis = 0; axis < 3; ++axis) {
        point[axis] += engine::Random::Range(-half[axis], half[axis]);
    }
    return src.GetTransform().TransformPoint(point);
}

bool KorColliderExt::IsColliding(const Collider& src, const Collider& other) {
    return src.WorldBounds().Intersects(other.WorldBounds());
}

bool KorColliderExt::IsColliding(const Collider& src, Colliders others) {
    return std::ranges::any_of(others, [&](const auto& other) { return IsColliding(src, *other); });
}

bool KorColliderExt::IsColliding(Colliders src, const Collider& other) {
    // The order of the two sides does not matter to an overlap, so the other list form serves here
    // too. An empty list collides with nothing.
    return IsColliding(other, src);
}

bool KorColliderExt::IsColliding(Colliders src, Colliders others) {
    return std::ranges::any_of(src, [&](const auto& one) { return IsColliding(*one, others); });
}

void KorColliderExt::DisableCollisions(Collider& src) {
    src.SetEnabled(false);
}

bool KorLayerMaskExt::Contains(engine::LayerMask src, int layer) {
    return src.Includes(layer & (engine::Layers::kCount - 1));
}

void KorRigidbodyExt::ThrowAt(engine::Rigidbody& src, const Vec3& target, float angle) {
    // These bounds keep the tangent and the sine used below above zero. An angle that is not a
    // number passes here, but makes `range` not a number and is stopped there.
    if (angle <= 0.0f || angle >= 90.0f) {
        return;
    }
    const float radians = glm::radians(angle);
    const Vec3 way = target - src.Position();
    const float distance = std::hypot(way.x, way.z);
    const float range = distance + way.y / std::tan(radians);
    // The square root below needs a range that is not negative. At 45 degrees, a target 3 away and
    // 5 below gives about -2, so the body is left alone.
    if (std::isnan(range) || range < 0.0f) {
        return;
    }
    const float speed =
        std::sqrt(range * glm::length(engine::Physics::kGravity) / std::sin(2.0f * radians));
    src.AddVelocityChange(speed * engine::Normalized({way.x, distance * std::tan(radians), way.z}));
}

void KorRigidbodyExt::ResetVelocity(engine::Rigidbody& src) {
    src.Velocity = Vec3(0.0f);
    src.AngularVelocity = Vec3(0.0f);
}

void KorRigidbodyExt::Lock(engine::Rigidbody& src) {
    src.FreezePosition = engine::kAllAxes;
    src.FreezeRotation = engine::kAllAxes;
}

}  // namespace Korvane::Engine::Extensions
