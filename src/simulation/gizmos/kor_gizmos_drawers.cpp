/*
 * Draws coloured debug lines and spheres in the scene, from positions that a component holds or
 * from its object's transform. The base class decides when `OnGizmos` runs; each drawer then sets
 * its colour before it draws, and names the base in `Describe` so that the shared switches are
 * described along with its own fields.
 */
#include "simulation/gizmos/kor_gizmos_drawers.h"

#include "engine/render/gizmos.h"

namespace Korvane::Engine::Gizmos {

namespace {

// Added on either side of a point or on one side only. A collider centre at y 2 gets a line from
// -998 to 1002.
const engine::Vec3 kSkyward{0.0f, 1000.0f, 0.0f};

}  // namespace

void KorBoxColliderBoundsCenterGizmos::Describe(
    engine::TypeBuilder<KorBoxColliderBoundsCenterGizmos>& type) {
    type.Base<KorGizmosDrawerBase>()
        .Field("color", &KorBoxColliderBoundsCenterGizmos::Color)
        .Field("boxCollider", &KorBoxColliderBoundsCenterGizmos::BoxCollider);
}

void KorBoxColliderBoundsCenterGizmos::OnGizmos() {
    if (BoxCollider) {
        // The collider's centre is in local space, so it is moved to world space before the
        // vertical offset is applied.
        const engine::Vec3 center = GetTransform().TransformPoint(BoxCollider->Center());
        engine::Gizmos::SetColor(Color);
        engine::Gizmos::DrawLine(center - kSkyward, center + kSkyward);
    }
}

void KorLastPositionsLineGizmosDrawer::Describe(
    engine::TypeBuilder<KorLastPositionsLineGizmosDrawer>& type) {
    type.Base<KorGizmosDrawerBase>()
        .Field("color", &KorLastPositionsLineGizmosDrawer::Color)
        .Field("LastPositions", &KorLastPositionsLineGizmosDrawer::LastPositions);
}

void KorLastPositionsLineGizmosDrawer::OnGizmos() {
    engine::Gizmos::SetColor(Color);
    // Starts at the second position, so an empty or single-entry list draws nothing and three
    // positions give two lines.
    for (std::size_t i = 1; i < LastPositions.size(); ++i) {
        engine::Gizmos::DrawLine(LastPositions[i - 1], LastPositions[i]);
    }
}

void KorLineDrawerOnPositionsGizmos::Describe(
    engine::TypeBuilder<KorLineDrawerOnPositionsGizmos>& type) {
    type.Base<KorGizmosDrawerBase>()
        .Field("color", &KorLineDrawerOnPositionsGizmos::Color)
        .Field("positions", &KorLineDrawerOnPositionsGizmos::Positions);
}

void KorLineDrawerOnPositionsGizmos::OnGizmos() {
    engine::Gizmos::SetColor(Color);
    for (const engine::Vec3& position : Positions) {
        engine::Gizmos::DrawLine(position, position + kSkyward);
    }
}

void KorSphereGizmosDrawer::Describe(engine::TypeBuilder<KorSphereGizmosDrawer>& type) {
    type.Base<KorGizmosDrawerBase>()
        .Field("isWireframe", &KorSphereGizmosDrawer::IsWireframe)
        .Field("color", &KorSphereGizmosDrawer::Color)
        .Field("center", &KorSphereGizmosDrawer::Center)
        .Field("radius", &KorSphereGizmosDrawer::Radius);
}

void KorSphereGizmosDrawer::OnGizmos() {
    // With a zero or negative radius nothing is drawn, and `Center` keeps its old value.
    if (Radius > 0.0f) {
        // Overwritten at each draw, so a value set from outside lasts only until the next one.
        Center = GetTransform().Position();
        engine::Gizmos::SetColor(Color);
        DrawSphere(Center, Radius);
    }
}

void KorSphereGizmosDrawer::DrawSphere(const engine::Vec3& center, float radius) {
    if (IsWireframe) {
        engine::Gizmos::DrawWireSphere(center, radius);
    } else {
        engine::Gizmos::DrawSphere(center, radius);
    }
}

}  // namespace Korvane::Engine::Gizmos
