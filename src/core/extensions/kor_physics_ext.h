#pragma once

#include <span>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"

namespace Korvane::Engine::Extensions {

namespace KorBoxColliderExt {

/// Anywhere inside the box, in world space.
engine::Vec3 GetRandomPoint(const engine::BoxCollider& src);

}  // namespace KorBoxColliderExt

namespace KorColliderExt {

using Colliders = std::span<const engine::Ref<engine::Collider>>;

/// Whether the axis-aligned bounds overlap or touch; of lists, those of any pair.
bool IsColliding(const engine::Collider& src, const engine::Collider& other);
bool IsColliding(const engine::Collider& src, Colliders others);
bool IsColliding(Colliders src, const engine::Collider& other);
bool IsColliding(Colliders src, Colliders others);

void DisableCollisions(engine::Collider& src);

}  // namespace KorColliderExt

namespace KorLayerMaskExt {

/// Only the low five bits of `layer` count.
bool Contains(engine::LayerMask src, int layer);

}  // namespace KorLayerMaskExt

namespace KorRigidbodyExt {

/// Launches the body towards `target`, `angle` degrees above the level, whatever its mass. Changes
/// nothing for an angle that is not between 0 and 90, or a target too far below for that angle.
void ThrowAt(engine::Rigidbody& src, const engine::Vec3& target, float angle);

void ResetVelocity(engine::Rigidbody& src);

/// Freezes position and rotation.
void Lock(engine::Rigidbody& src);

}  // namespace KorRigidbodyExt

}  // namespace Korvane::Engine::Extensions
