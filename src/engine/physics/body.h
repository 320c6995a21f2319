#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider_proxy.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

/// An enabled `Rigidbody` as Bullet sees it. The component and its transform hold the truth: each
/// step copies them in, and the result back out.
class Body {
public:
    Body(Rigidbody& owner, Dynamics& dynamics);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    bool IsSimulated() const { return !owner_.IsKinematic; }

    /// The colliders that it carries, triggers too.
    const std::vector<ColliderProxy*>& Parts() const { return parts_; }
    void Attach(ColliderProxy& part);
    void Detach(ColliderProxy& part);

    /// Invalidates the parts if the body has turned kinematic, or back.
    void CheckMode();

    void BeginStep();
    void EndStep();

    /// How far the simulation moved it in the last step.
    const Vec3& Travel() const { return travel_; }

private:
    btTransform Pose() const;
    bool HavePartsShifted() const;
    void Rebuild();
    void LeaveSimulation();
    void CopyMotionIn();

    Rigidbody& owner_;
    Dynamics& dynamics_;
    std::vector<ColliderProxy*> parts_;
    std::unique_ptr<btCompoundShape> shape_;
    std::unique_ptr<btRigidBody> rigid_;
    /// From the object's position, in its axes.
    Vec3 centerOfMass_{0.0f};
    Vec3 travel_{0.0f};
    float builtMass_ = 0.0f;
    std::uint32_t placedVersion_ = 0;
    bool wasSimulated_;
};

}  // namespace engine
