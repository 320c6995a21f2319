#pragma once

#include "engine/math/geometry.h"
#include "engine/mesh/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

class ColliderProxy;

/// A collider's shape at the scale of its object, in that object's axes.
struct ColliderShape {
    enum class Form { Box, Sphere, Capsule, Mesh };

    Form Kind = Form::Box;
    /// From the object's position.
    Vec3 Offset{0.0f};
    /// Half the size on each axis; for a mesh, its scale.
    Vec3 Extents{0.0f};
    Ref<Mesh> Source;
    std::uint32_t SourceVersion = 0;

    bool operator==(const ColliderShape&) const = default;
};

/// A shape that follows its object, while the collider is enabled and the object active. It belongs
/// to the nearest `Rigidbody` on its object or above it. Scaled to nothing, it touches nothing.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// A trigger stops nothing, and reports what enters it: see `Physics::Step`.
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    /// The axis-aligned box around the shape, enabled or not.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return WorldBounds().ClosestPoint(point); }

    virtual ColliderShape Shape() const = 0;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;

    /// Tells the physics world that more than the transform has changed.
    void Invalidate();

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    ColliderProxy* proxy_ = nullptr;
};

}  // namespace engine
