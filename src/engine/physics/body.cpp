/*
 * Carries one rigidbody through each physics step: `BeginStep` copies pose, motion and constraints
 * into Bullet, and `EndStep` writes the result back to the component and its transform. Attaching
 * or detaching a part, or a change of mode, merely drops the Bullet body, and the next `BeginStep`
 * of a simulated body builds a new one. Bullet keeps its pose at the centre of mass, so both
 * directions convert between that and the object's position. `placedVersion_` tells a transform
 * that others have moved from one that `EndStep` wrote.
 */
#include "engine/physics/body.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

namespace engine {

namespace {

constexpr float kAngularDamping = 0.05f;
/// Bullet's own threshold would put a slow drift to sleep.
constexpr float kSleepSpeed = 0.05f;
constexpr float kShiftTolerance = 1e-3f;

// A factor for each axis that cancels motion along the frozen ones: with only Y frozen it is (1,
// 0, 1).
btVector3 Freedom(const Axes& frozen) {
    return {frozen.X ? 0.0f : 1.0f, frozen.Y ? 0.0f : 1.0f, frozen.Z ? 0.0f : 1.0f};
}

bool IsClose(const btVector3& a, const btVector3& b) {
    return a.distance2(b) < kShiftTolerance * kShiftTolerance;
}

// Two rows of the basis are enough, since in a rotation they determine the third.
bool IsClose(const btTransform& a, const btTransform& b) {
    return IsClose(a.getOrigin(), b.getOrigin()) && IsClose(a.getBasis()[0], b.getBasis()[0]) &&
           IsClose(a.getBasis()[1], b.getBasis()[1]);
}

// Keeps the order of `parts_`. `HavePartsShifted` counts on this to match each part with the child
// shape that `Rebuild` made from it.
auto Solids(const std::vector<ColliderProxy*>& parts) {
    return parts | std::views::filter(&ColliderProxy::IsSolid);
}

}  // namespace

Body::Body(Rigidbody& owner, Dynamics& dynamics)
    : owner_(owner), dynamics_(dynamics), wasSimulated_(IsSimulated()) {}

Body::~Body() {
    LeaveSimulation();
}

void Body::Attach(ColliderProxy& part) {
    parts_.push_back(&part);
    LeaveSimulation();
}

void Body::Detach(ColliderProxy& part) {
    std::erase(parts_, &part);
    LeaveSimulation();
}

void Body::CheckMode() {
    if (std::exchange(wasSimulated_, IsSimulated()) != IsSimulated()) {
        LeaveSimulation();
        // A mesh collider is a hull on a simulated body and triangles otherwise, so the parts need
        // new shapes too.
        std::ranges::for_each(parts_, &ColliderProxy::Invalidate);
    }
}

void Body::BeginStep() {
    // Cleared before any early return, so a body that is kinematic or asleep reports no travel
    // from an older step.
    travel_ = Vec3(0.0f);
    if (!IsSimulated()) {
        return;
    }
    // The order matters: `HavePartsShifted` reads `shape_`, which does not exist before the first
    // `Rebuild`.
    if (!rigid_ || owner_.Mass != builtMass_ || HavePartsShifted()) {
        Rebuild();
    } else if (owner_.GetTransform().WorldVersion() != placedVersion_) {
        rigid_->setCenterOfMassTransform(Pose());
        rigid_->activate();
    }
    placedVersion_ = owner_.GetTransform().WorldVersion();
    CopyMotionIn();
}

void Body::EndStep() {
    if (!rigid_) {
        return;
    }
    owner_.Velocity = FromBullet(rigid_->getLinearVelocity());
    owner_.AngularVelocity = glm::degrees(FromBullet(rigid_->getAngularVelocity()));
    // The transform of a sleeping body is left alone, which keeps its version as it is and
    // `travel_` at zero.
    if (!rigid_->isActive()) {
        return;
    }

    Transform& transform = owner_.GetTransform();
    const btTransform& pose = rigid_->getWorldTransform();
    // Undoes the offset in `Pose`. With the centre of mass at (0, 1, 0) and no rotation, a pose at
    // height 5 puts the object at height 4.
    const Vec3 position = FromBullet(pose * ToBullet(-centerOfMass_));
    travel_ = position - transform.Position();
    transform.SetPosition(position);
    transform.SetRotation(FromBullet(pose.getRotation()));
    // Taken after the writes above, or the next `BeginStep` would take them for a move from
    // outside and wake the body.
    placedVersion_ = transform.WorldVersion();
}

/// Of the centre of mass.
btTransform Body::Pose() const {
    const Transform& transform = owner_.GetTransform();
    const Quat rotation = transform.Rotation();
    return ToBullet(transform.Position() + rotation * centerOfMass_, rotation);
}

/// Whether a solid collider on an object below has been moved within the body.
bool Body::HavePartsShifted() const {
    int index = 0;
    for (ColliderProxy* part : Solids(parts_)) {
        const btTransform& built = shape_->getChildTransform(index++);
        // Colliders on the body's own object move along with it and need no check, but they still
        // use up an index.
        if (&part->Owner().GetSceneObject() != &owner_.GetSceneObject() &&
            !IsClose(Pose() * built, part->Collision().getWorldTransform())) {
            return true;
        }
    }
    return false;
}

void Body::Rebuild() {
    LeaveSimulation();

    auto solids = Solids(parts_);
    const auto count = static_cast<float>(std::ranges::distance(solids));
    const Transform& transform = owner_.GetTransform();
    Vec3 offset(0.0f);
    for (ColliderProxy* part : solids) {
        // Every solid counts the same, whatever its size: bounds centred 0 and 4 along x from the
        // object give an offset of 2. Without solids the loop does not run, so nothing is divided
        // by zero.
        offset += (part->Owner().WorldBounds().Center() - transform.Position()) / count;
    }
    centerOfMass_ = glm::inverse(transform.Rotation()) * offset;

    const btTransform pose = Pose();
    // The old shape is freed here, after `LeaveSimulation` has destroyed the body that pointed to
    // it.
    shape_ = std::make_unique<btCompoundShape>(false);
    btCompoundShape& shape = *shape_;
    for (ColliderProxy* part : solids) {
        btCollisionObject& collision = part->Collision();
        shape.addChildShape(pose.inverseTimes(collision.getWorldTransform()),
                            collision.getCollisionShape());
    }

    builtMass_ = owner_.Mass;
    // Stays in use when there are no solids to derive an inertia from.
    btVector3 inertia = ToBullet(Vec3(builtMass_));
    if (!solids.empty()) {
        shape.calculateLocalInertia(builtMass_, inertia);
    }
    rigid_ = std::make_unique<btRigidBody>(builtMass_, nullptr, &shape, inertia);
    btRigidBody& rigid = *rigid_;
    rigid.setCenterOfMassTransform(pose);
    // Has to precede `AddBody`, as Bullet would otherwise give the body the world's gravity on
    // adding it. `CopyMotionIn` sets gravity for each body.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setDamping(0.0f, kAngularDamping);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
    dynamics_.AddBody(rigid, solids.empty() ? 0 : solids.front()->Built().Layer, !solids.empty());
}

void Body::LeaveSimulation() {
    // The world holds a plain pointer, so the body must leave it before being freed.
    if (rigid_) {
        dynamics_.RemoveBody(*rigid_);
        rigid_.reset();
    }
}

void Body::CopyMotionIn() {
    btRigidBody& rigid = *rigid_;
    const btVector3 linearFreedom = Freedom(owner_.FreezePosition);
    const btVector3 angularFreedom = Freedom(owner_.FreezeRotation);
    const btVector3 velocity = ToBullet(owner_.Velocity) * linearFreedom;
    const btVector3 spin = ToBullet(glm::radians(owner_.AngularVelocity)) * angularFreedom;
    const btVector3 gravity = ToBullet(owner_.UseGravity ? Physics::kGravity : Vec3(0.0f));

    // Setting velocities does not wake a Bullet body, so any real change has to. The spin is
    // compared loosely because its trip through degrees and back can alter the last digits, which
    // would keep the body awake for ever.
    if (velocity != rigid.getLinearVelocity() || !IsClose(spin, rigid.getAngularVelocity()) ||
        gravity != rigid.getGravity() || linearFreedom != rigid.getLinearFactor() ||
        angularFreedom != rigid.getAngularFactor()) {
        rigid.activate();
    }
    rigid.setLinearFactor(linearFreedom);
    rigid.setAngularFactor(angularFreedom);
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    rigid.setGravity(gravity);
}

}  // namespace engine
