/*
 * Builds the Bullet shape for a collider and keeps its collision object in place. `Build` stores
 * the setup that the shape is made from, and `Place` reads the offset from it, so a new setup has
 * to be built before it is placed.
 */
#include "engine/physics/collider_proxy.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"

namespace engine {

namespace {

/// Below this Bullet's tests are no longer reliable.
constexpr float kSmallestExtent = 1e-3f;
constexpr float kHullMargin = 0.005f;

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner, std::uint64_t serial)
    : owner_(owner), transform_(owner.GetTransform()), serial_(serial) {}

void ColliderProxy::Build(const Setup& setup) {
    setup_ = setup;
    shape_ = MakeShape();
    collision_.setCollisionShape(shape_.get());
}

void ColliderProxy::Place() {
    const Quat rotation = transform_.Rotation();
    // The offset already includes the object's scale, so it is only rotated here.
    collision_.setWorldTransform(
        ToBullet(transform_.Position() + rotation * setup_.Shape.Offset, rotation));
    placedVersion_ = transform_.WorldVersion();
    isInvalid_ = false;
}

btVector3 ColliderProxy::Travel() const {
    return ToBullet(setup_.IsSimulated ? setup_.Carrier->Travel() : Vec3(0.0f));
}

btDbvtVolume ColliderProxy::SweptVolume() const {
    btVector3 min;
    btVector3 max;
    shape_->getAabb(collision_.getWorldTransform(), min, max);
    btDbvtVolume volume = btDbvtVolume::FromMM(min, max);
    // Stretches the box back to where the step began: after a travel of 2 along x, a box from 4 to
    // 5 covers 2 to 5.
    volume.SignedExpand(-Travel());
    return volume;
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeShape() {
    const ColliderShape& shape = setup_.Shape;
    // Looks at all axes together, so a flat box survives: extents (1, 0, 1) become (1, 0.001, 1).
    // A mesh collider without a mesh has zero extents and ends here, before its source is read.
    if (glm::length(shape.Extents) < kSmallestExtent) {
        return nullptr;
    }
    const Vec3 extents = glm::max(shape.Extents, kSmallestExtent);
    switch (shape.Kind) {
        case ColliderShape::Form::Box:
            return std::make_unique<btBoxShape>(ToBullet(extents));
        case ColliderShape::Form::Sphere:
            return std::make_unique<btSphereShape>(extents.x);
        case ColliderShape::Form::Capsule:
            // Bullet wants the distance between the centres of the caps: radius 0.5 and half
            // height 1 give 1, for 2 from tip to tip.
            return std::make_unique<btCapsuleShape>(extents.x, 2.0f * (extents.y - extents.x));
        case ColliderShape::Form::Mesh:
            break;
    }
    return MakeMeshShape();
}

std::unique_ptr<btCollisionShape> ColliderProxy::MakeMeshShape() {
    const Mesh& mesh = *setup_.Shape.Source;
    const auto scaled = [&](const Vec3& vertex) { return ToBullet(vertex * setup_.Shape.Extents); };

    // Bullet's triangle mesh shape is a hollow surface for objects that stay put; a hull is convex
    // and has an inside.
    if (setup_.IsTrigger || setup_.IsSimulated) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (const Vec3& vertex : mesh.Vertices()) {
            // `false` puts off the bounds until all points and the margin are in;
            // `recalcLocalAabb` then computes them once.
            hull->addPoint(scaled(vertex), false);
        }
        hull->setMargin(kHullMargin);
        hull->recalcLocalAabb();
        return hull;
    }

    // The shape below refers to these triangles without owning them, so they must outlive it.
    triangles_ = std::make_unique<btTriangleMesh>();
    const auto corner = [&](std::size_t i) { return scaled(mesh.Vertices()[mesh.Triangles()[i]]); };
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        triangles_->addTriangle(corner(i), corner(i + 1), corner(i + 2));
    }
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

}  // namespace engine
