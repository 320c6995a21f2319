#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/layer_contacts.h"

namespace engine {

/// Bullet's world. It holds only what pushes and is pushed: triggers never enter it.
class Dynamics {
public:
    Dynamics();

    const LayerContacts& Contacts() const { return filter_.Contacts; }

    /// A body that is not solid passes through everything.
    void AddBody(btRigidBody& body, int layer, bool isSolid);
    void RemoveBody(btRigidBody& body);

    /// An obstacle stands where it is put, and nothing pushes it.
    void AddObstacle(btCollisionObject& obstacle, int layer);
    void MoveObstacle(btCollisionObject& obstacle);
    void RemoveObstacle(btCollisionObject& obstacle);

    void Step(float seconds);

    /// The two need not be in the world.
    bool Overlap(btCollisionObject& a, btCollisionObject& b);

private:
    /// Takes an object's group for its layer, and its mask for whether it is solid.
    struct Filter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

        LayerContacts Contacts;
    };

    Filter filter_;
    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    bool hasSupportChanged_ = false;
};

}  // namespace engine
