#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> Target;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0.0f;
};

/// Queries see the colliders where their transforms are now, triggers too. Main thread only.
namespace Physics {

inline const Vec3 kGravity{0.0f, -9.81f, 0.0f};

inline constexpr LayerMask kRaycastLayers{~(1 << Layers::kIgnoreRaycast)};

/// The nearest hit. A ray does not hit a box, sphere or capsule that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                  LayerMask layers = kRaycastLayers);
std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to,
                                   LayerMask layers = kRaycastLayers);

/// Fills `results` with the colliders that the sphere touches, the longest enabled first, and
/// returns how many it wrote. It allocates nothing.
int OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results,
                  LayerMask layers = kAllLayers);

/// Moves the bodies by one frame, then reports the trigger contacts that began. For `Runtime`.
///
/// A contact needs a trigger on one side and a `Rigidbody` on one side. A body meets whatever lies
/// on its way, in that order. Both objects hear of it, the one that was struck first, even if that
/// deactivates one of them; a collider that an earlier contact switched off makes no more.
void Step();

}  // namespace Physics

}  // namespace engine
