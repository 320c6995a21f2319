#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider_tree.h"
#include "engine/physics/trigger_contacts.h"

namespace engine {

/// Keeps Bullet in step with the enabled colliders and bodies. Enabling one costs next to nothing:
/// shapes are built and placed when a step or a query first needs them.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    /// The colliders, each where its transform is now.
    ColliderTree& Colliders();

    bool Overlap(btCollisionObject& a, btCollisionObject& b) { return dynamics_.Overlap(a, b); }

    void Step(float seconds);

private:
    void Synchronize();
    void Update(ColliderProxy& proxy);
    void Release(ColliderProxy& proxy);
    void ReportContacts();

    Dynamics dynamics_;
    ColliderTree tree_;
    TriggerContacts contacts_;
    std::vector<std::unique_ptr<ColliderProxy>> proxies_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace engine
