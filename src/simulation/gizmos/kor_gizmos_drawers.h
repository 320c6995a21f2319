#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "simulation/gizmos/kor_gizmos_drawer_base.h"

namespace Korvane::Engine::Gizmos {

/// A vertical line through the centre of a box collider.
class KorBoxColliderBoundsCenterGizmos : public KorGizmosDrawerBase {
public:
    static void Describe(engine::TypeBuilder<KorBoxColliderBoundsCenterGizmos>& type);

    engine::Color Color = engine::kRed;
    engine::Ref<engine::BoxCollider> BoxCollider;

protected:
    void OnGizmos() override;
};

/// A line from each position to the next.
class KorLastPositionsLineGizmosDrawer : public KorGizmosDrawerBase {
public:
    static void Describe(engine::TypeBuilder<KorLastPositionsLineGizmosDrawer>& type);

    engine::Color Color = engine::kBlue;
    std::vector<engine::Vec3> LastPositions;

protected:
    void OnGizmos() override;
};

/// A line straight up from each position.
class KorLineDrawerOnPositionsGizmos : public KorGizmosDrawerBase {
public:
    static void Describe(engine::TypeBuilder<KorLineDrawerOnPositionsGizmos>& type);

    engine::Color Color = engine::kRed;
    std::vector<engine::Vec3> Positions;

protected:
    void OnGizmos() override;
};

/// A sphere around the object.
class KorSphereGizmosDrawer : public KorGizmosDrawerBase {
public:
    static void Describe(engine::TypeBuilder<KorSphereGizmosDrawer>& type);

    bool IsWireframe = true;
    engine::Color Color = engine::kGreen;
    /// Where it was last drawn.
    engine::Vec3 Center{0.0f};
    float Radius = 0.0f;

protected:
    void OnGizmos() override;
    virtual void DrawSphere(const engine::Vec3& center, float radius);
};

}  // namespace Korvane::Engine::Gizmos
