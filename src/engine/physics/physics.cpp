/*
 * Answers ray and sphere queries against the enabled colliders, and starts the physics step of the
 * frame. A query first asks PhysicsWorld for its tree, which brings the colliders up to date, then
 * takes the candidates near the ray or sphere from it. The layer mask thins these out before
 * Bullet tests the actual shapes.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace engine::Physics {

namespace {

/// A sphere of no size still finds what its centre is in.
constexpr float kSmallestRadius = 1e-4f;

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    ColliderTree& colliders = PhysicsWorld::Current().Colliders();
    const btVector3 from = ToBullet(ray.Origin);
    // The default distance is infinite, so the tree's reach takes its place in working out the end
    // point.
    const float length = std::min(maxDistance, colliders.Reach(from));
    const btVector3 to = ToBullet(ray.Origin + Normalized(ray.Direction) * length);
    // The points can coincide even at a positive length, when it is too small to change large
    // coordinates.
    if (length <= 0.0f || from == to) {
        return std::nullopt;
    }

    const btTransform start(btMatrix3x3::getIdentity(), from);
    const btTransform end(btMatrix3x3::getIdentity(), to);
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    Ref<Collider> target;
    for (ColliderProxy* proxy : colliders.Along(from, to)) {
        if (!layers.Includes(proxy->Built().Layer)) {
            continue;
        }
        btCollisionObject& collision = proxy->Collision();
        btCollisionWorld::rayTestSingle(start, end, &collision, collision.getCollisionShape(),
                                        collision.getWorldTransform(), nearest);
        // All the tests share `nearest`, and Bullet replaces its object only for a closer hit. The
        // pointer therefore matches just when this collider beats those before it.
        if (nearest.m_collisionObject == &collision) {
            target = &proxy->Owner();
        }
    }
    if (!target) {
        return std::nullopt;
    }
    // The fraction runs from 0 to 1 along the ray: 0.25 of a length of 8 is a distance of 2.
    return RaycastHit{target, FromBullet(nearest.m_hitPointWorld),
                      FromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
    // Raycast normalizes the direction, so the distance between the points has to be passed as
    // well.
    return Raycast({from, to - from}, glm::distance(from, to), layers);
}

int OverlapSphere(const Vec3& center, float radius, std::span<Ref<Collider>> results,
                  LayerMask layers) {
    btSphereShape shape(std::max(radius, kSmallestRadius));
    btCollisionObject sphere;
    sphere.setCollisionShape(&shape);
    sphere.setWorldTransform(ToBullet(center, kNoRotation));

    PhysicsWorld& world = PhysicsWorld::Current();
    auto& near = world.Colliders().Near(btDbvtVolume::FromCR(ToBullet(center), shape.getRadius()));
    // Serials grow as colliders are enabled, so this order decides which ones are kept when
    // `results` is too short.
    std::ranges::sort(near, {}, &ColliderProxy::Serial);

    std::size_t count = 0;
    for (ColliderProxy* proxy : near) {
        if (count < results.size() && layers.Includes(proxy->Built().Layer) &&
            world.Overlap(sphere, proxy->Collision())) {
            results[count++] = &proxy->Owner();
        }
    }
    return static_cast<int>(count);
}

void Step() {
    PhysicsWorld::Current().Step(Time::DeltaTime());
}

}  // namespace engine::Physics
