/*
 * Runs the Bullet world in which bodies and static obstacles collide. Each object is added with
 * its layer number as the filter group and a mask that says whether it is solid, and `Filter`
 * decides from these which pairs may meet. Changes to obstacles and the removal of solid bodies
 * set `hasSupportChanged_`, which makes the next `Step` wake all bodies. `Overlap` tests two
 * objects directly, apart from stepping.
 */
#include "engine/physics/dynamics.h"

#include <utility>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

namespace {

constexpr float kFriction = 0.75f;

/// Bullet's own sizes take milliseconds to set up; past these it falls back on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

bool IsObstacle(const btBroadphaseProxy& proxy) {
    return static_cast<const btCollisionObject*>(proxy.m_clientObject)->isStaticObject();
}

}  // namespace

// The groups are layer numbers, not Bullet's usual bits, so `Contacts` judges them. A mask of
// zero, as for a body without solids, rules out every pair, and two static objects are not paired
// either.
bool Dynamics::Filter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    return a->m_collisionFilterMask != 0 && b->m_collisionFilterMask != 0 &&
           Contacts.Meet(a->m_collisionFilterGroup, b->m_collisionFilterGroup) &&
           !(IsObstacle(*a) && IsObstacle(*b));
}

Dynamics::Dynamics()
    : configuration_(SmallPools()),
      dispatcher_(&configuration_),
      world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // Bullet then refreshes the boxes of active objects only. Obstacles are put to sleep when
    // added, so `MoveObstacle` has to update theirs itself.
    world_.setForceUpdateAllAabbs(false);
}

void Dynamics::AddBody(btRigidBody& body, int layer, bool isSolid) {
    body.setFriction(kFriction);
    world_.addRigidBody(&body, layer, isSolid ? 1 : 0);
}

void Dynamics::RemoveBody(btRigidBody& body) {
    // Read before the removal, which destroys the broadphase handle. A body that was not solid
    // supported nothing, so it wakes no one.
    hasSupportChanged_ |= body.getBroadphaseHandle()->m_collisionFilterMask != 0;
    world_.removeRigidBody(&body);
}

void Dynamics::AddObstacle(btCollisionObject& obstacle, int layer) {
    obstacle.setFriction(kFriction);
    obstacle.setActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(&obstacle, layer, 1);
    hasSupportChanged_ = true;
}

void Dynamics::MoveObstacle(btCollisionObject& obstacle) {
    world_.updateSingleAabb(&obstacle);
    hasSupportChanged_ = true;
}

void Dynamics::RemoveObstacle(btCollisionObject& obstacle) {
    world_.removeCollisionObject(&obstacle);
    hasSupportChanged_ = true;
}

void Dynamics::Step(float seconds) {
    // A sleeping body does not notice that what it lay on is gone.
    if (std::exchange(hasSupportChanged_, false)) {
        const auto& bodies = world_.getNonStaticRigidBodies();
        for (int i = 0; i < bodies.size(); ++i) {
            bodies[i]->activate();
        }
    }
    // With zero substeps Bullet advances by exactly `seconds` in one go, instead of cutting the
    // time into fixed steps of its own.
    world_.stepSimulation(seconds, 0);
}

bool Dynamics::Overlap(btCollisionObject& a, btCollisionObject& b) {
    // The general test below also works out how deep they overlap, which takes many times as long.
    if (a.getCollisionShape()->isConvex() && b.getCollisionShape()->isConvex()) {
        const auto* first = static_cast<const btConvexShape*>(a.getCollisionShape());
        const auto* second = static_cast<const btConvexShape*>(b.getCollisionShape());
        btGjkEpaSolver2::sResults cores{};
        // Measures between the shapes without their margins, so these are added back: with margins
        // of 0.04 each, cores 0.07 apart touch and cores 0.09 apart do not.
        if (btGjkEpaSolver2::Distance(first, a.getWorldTransform(), second, b.getWorldTransform(),
                                      btVector3(1, 0, 0), cores)) {
            return cores.distance <= first->getMargin() + second->getMargin();
        }
        // Cores that overlap settle it. Any other failure to find a distance falls through to the
        // general test.
        if (cores.status == btGjkEpaSolver2::sResults::Penetrating) {
            return true;
        }
    }

    struct Result final : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* /*a*/,
                                 int /*partA*/, int /*indexA*/,
                                 const btCollisionObjectWrapper* /*b*/, int /*partB*/,
                                 int /*indexB*/) override {
            // One point at or below zero distance is enough, so shapes that just touch count as
            // overlapping.
            Touches |= point.getDistance() <= 0.0f;
            return 0.0f;
        }

        bool Touches = false;
    } result;
    world_.contactPairTest(&a, &b, result);
    return result.Touches;
}

}  // namespace engine
