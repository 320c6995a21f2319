/*
 * Owns a proxy for each enabled collider and a body for each enabled rigidbody, and matches them
 * to the scene before they are used. Queries and steps both go through Synchronize, which hands
 * stale proxies to Update. A step simulates, synchronizes again so that the proxies follow the
 * moved transforms, and then reports the contacts that began.
 */
#include "engine/physics/physics_world.h"

#include <utility>

#include "engine/base/launch.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// Covers a solid collider without a body as well as one whose body is not simulated.
bool IsObstacle(const ColliderProxy& proxy) {
    return proxy.IsSolid() && !proxy.Built().IsSimulated;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return PerLaunch<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    // Serials start at 1 and are not reused, so a later proxy of the same collider can be told
    // from this one.
    proxies_.push_back(std::make_unique<ColliderProxy>(collider, ++lastSerial_));
    collider.proxy_ = proxies_.back().get();
    collider.proxy_->Index = proxies_.size() - 1;
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy& proxy = *std::exchange(collider.proxy_, nullptr);
    Release(proxy);
    tree_.Remove(proxy);

    const std::size_t index = proxy.Index;
    // The last proxy fills the gap, which avoids shifting the rest but does not keep their order.
    // With three proxies, removing index 0 moves the third there and sets its Index to 0. Removing
    // the last swaps it with itself.
    std::swap(proxies_[index], proxies_.back());
    proxies_[index]->Index = index;
    proxies_.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    rigidbody.body_ = bodies_.emplace_back(std::make_unique<Body>(rigidbody, dynamics_)).get();
    // These colliders may have been built with another carrier or none. Marking them stale makes
    // the next Update look up their rigidbody again.
    for (const Ref<Collider>& collider : rigidbody.GetComponentsInChildren<Collider>()) {
        collider->Invalidate();
    }
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    const Body* body = std::exchange(rigidbody.body_, nullptr);
    // Release detaches the part, so the list shrinks until it is empty. This has to finish before
    // the body is erased, or the proxies would keep a pointer to a destroyed carrier.
    while (!body->Parts().empty()) {
        Release(*body->Parts().back());
    }
    std::erase_if(bodies_, [body](const auto& other) { return other.get() == body; });
}

ColliderTree& PhysicsWorld::Colliders() {
    Synchronize();
    return tree_;
}

void PhysicsWorld::Step(float seconds) {
    // A paused frame leaves the remembered contacts alone, so they do not begin again afterwards.
    if (seconds <= 0.0f) {
        return;
    }
    Synchronize();
    for (const auto& body : bodies_) {
        body->BeginStep();
    }
    dynamics_.Step(seconds);
    for (const auto& body : bodies_) {
        body->EndStep();
    }
    Synchronize();
    ReportContacts();
}

void PhysicsWorld::Synchronize() {
    // Bodies come first, because Update reads from the carrier whether it is simulated.
    for (const auto& body : bodies_) {
        body->CheckMode();
    }
    for (const auto& proxy : proxies_) {
        if (proxy->IsOutOfDate()) {
            Update(*proxy);
        }
    }
    tree_.Balance();
}

void PhysicsWorld::Update(ColliderProxy& proxy) {
    const Collider& collider = proxy.Owner();
    const Ref<Rigidbody> rigidbody = collider.GetComponentInParent<Rigidbody>();
    Body* carrier = rigidbody ? rigidbody->body_ : nullptr;
    const ColliderProxy::Setup setup{collider.Shape(), collider.GetSceneObject().Layer(),
                                     collider.IsTrigger(), carrier,
                                     carrier && carrier->IsSimulated()};
    // An equal setup means that only the placement can differ, so the shape and the attachment are
    // kept.
    if (setup == proxy.Built()) {
        proxy.Place();
        if (IsObstacle(proxy)) {
            dynamics_.MoveObstacle(proxy.Collision());
        }
    } else {
        // Release reads the old setup to know what to undo, so it must run before Build replaces
        // it.
        Release(proxy);
        proxy.Build(setup);
        proxy.Place();
        if (carrier) {
            carrier->Attach(proxy);
        }
        if (IsObstacle(proxy)) {
            dynamics_.AddObstacle(proxy.Collision(), setup.Layer);
        }
    }
    tree_.Update(proxy);
}

/// Takes the proxy out of the simulation and off its body, until it is next updated.
void PhysicsWorld::Release(ColliderProxy& proxy) {
    if (IsObstacle(proxy)) {
        dynamics_.RemoveObstacle(proxy.Collision());
    }
    if (Body* carrier = proxy.Built().Carrier) {
        carrier->Detach(proxy);
    }
    proxy.Build({});
    proxy.Invalidate();
}

void PhysicsWorld::ReportContacts() {
    // Every search ends before the first handler runs, so handlers can add or remove bodies
    // without upsetting this loop.
    for (const auto& body : bodies_) {
        for (ColliderProxy* part : body->Parts()) {
            contacts_.Search(*part, tree_, dynamics_);
        }
    }

    // One that a handler switched off and on again has a new serial, and begins afresh.
    const auto isStillOn = [](const Ref<Collider>& collider, std::uint64_t serial) {
        return collider && collider->proxy_ && collider->proxy_->Serial() == serial;
    };
    for (const auto& [time, serials, struck, striker] : contacts_.Began()) {
        if (isStillOn(struck, serials.first) && isStillOn(striker, serials.second)) {
            World::SendTriggerEntered(struck->GetSceneObject(), *striker);
            // The first handler may have destroyed either object. Only that is checked here, so
            // one that was merely switched off still takes part.
            if (struck && striker) {
                World::SendTriggerEntered(striker->GetSceneObject(), *struck);
            }
        }
    }
}

}  // namespace engine
