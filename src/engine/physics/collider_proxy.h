#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include "engine/physics/collider.h"

namespace engine {

class Body;

/// An enabled collider as Bullet sees it.
class ColliderProxy {
public:
    /// All but the pose. When any of it changes, the proxy is built anew.
    struct Setup {
        ColliderShape Shape;
        int Layer = 0;
        bool IsTrigger = false;
        Body* Carrier = nullptr;
        /// The carrier is moved by the simulation.
        bool IsSimulated = false;

        bool operator==(const Setup&) const = default;
    };

    ColliderProxy(Collider& owner, std::uint64_t serial);

    Collider& Owner() const { return owner_; }
    /// Higher for every collider enabled later, and never used again.
    std::uint64_t Serial() const { return serial_; }
    const Setup& Built() const { return setup_; }

    void Invalidate() { isInvalid_ = true; }
    bool IsOutOfDate() const {
        return isInvalid_ || transform_.WorldVersion() != placedVersion_ ||
               owner_.GetSceneObject().Layer() != setup_.Layer;
    }

    void Build(const Setup& setup);
    /// Moves it to where its transform is.
    void Place();

    /// False for a collider that is scaled to nothing.
    bool HasShape() const { return shape_ != nullptr; }
    bool IsSolid() const { return HasShape() && !setup_.IsTrigger; }
    btCollisionObject& Collision() { return collision_; }

    /// How far the simulation carried it in the last step.
    btVector3 Travel() const;
    /// Around the whole of that way.
    btDbvtVolume SweptVolume() const;

    /// Its places in `PhysicsWorld` and in `ColliderTree`.
    std::size_t Index = 0;
    btDbvtNode* Leaf = nullptr;

private:
    std::unique_ptr<btCollisionShape> MakeShape();
    std::unique_ptr<btCollisionShape> MakeMeshShape();

    Collider& owner_;
    const Transform& transform_;
    std::uint64_t serial_;
    std::uint32_t placedVersion_ = 0;
    bool isInvalid_ = true;
    Setup setup_;
    std::unique_ptr<btTriangleMesh> triangles_;
    std::unique_ptr<btCollisionShape> shape_;
    btCollisionObject collision_;
};

}  // namespace engine
