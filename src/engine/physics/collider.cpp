/*
 * Registers a collider with the physics world while it is enabled, and flags its proxy when a
 * setting changes. Bounds do not depend on the proxy: they are computed from the shape and the
 * transform on each call.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("IsTrigger", &Collider::isTrigger_);
}

void Collider::SetIsTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    Invalidate();
}

Bounds Collider::WorldBounds() const {
    using Form = ColliderShape::Form;
    const ColliderShape shape = Shape();
    const Transform& transform = GetTransform();
    if (shape.Source) {
        return shape.Source->LocalBounds().Transformed(transform.LocalToWorld());
    }

    // A sphere or a capsule is a point or a line, grown by its radius.
    const float radius =
        shape.Kind == Form::Sphere || shape.Kind == Form::Capsule ? shape.Extents.x : 0.0f;
    // Only the core is rotated, which keeps the box tight. A capsule of radius 0.5 and half height
    // 1 has a core reaching 0.5 up and down; the radius is added after turning it.
    const Bounds core = Bounds::Around(shape.Offset, (shape.Extents - radius) * 2.0f)
                            .Transformed(glm::mat4_cast(transform.Rotation()));
    return {transform.Position() + core.Min - radius, transform.Position() + core.Max + radius};
}

void Collider::HandleEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::HandleDisabled() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::Invalidate() {
    // There may be no proxy, as when a field is set on a disabled collider.
    if (proxy_) {
        proxy_->Invalidate();
    }
}

}  // namespace engine
