/*
 * Checks the mesh built from a drawn line and the gizmos that several drawer components emit. A
 * mesh is captured from the event that announces it, then its vertices and indices are compared
 * with positions worked out by hand. Gizmos are collected from a freshly relaunched runtime
 * holding one object, so counts belong to the components under test alone.
 */
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/render/gizmos.h"
#include "simulation/drawing/kor_mesh_generator.h"
#include "simulation/register_types.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::Drawing {
namespace {

using engine::GizmoKind;
using engine::Vec2;
using engine::Vec3;
using support::IsNear;

class DrawingTest : public testing::Test {
protected:
    // Subscribes before generating, because the result arrives through the event during the call
    // and is read straight afterwards. Errors from the generator pass through to the caller.
    Model::KorMeshGeneratorMeshData Generate(const std::vector<Vec2>& points) {
        const auto generator = App.Add<KorMeshGenerator>();
        Model::KorMeshGeneratorMeshData result;
        const auto subscription =
            generator->OnMeshGenerated().Subscribe([&](const auto& data) { result = data; });
        generator->Generate(points);
        return result;
    }

    // Relaunching drops the object of the previous call, whose gizmos would otherwise be counted
    // too. The offset and the scale of 2 make it visible whether a drawer works in local or world
    // space. Doubled braces are literal ones for fmt, so the argument is the inside of the
    // Components object.
    std::vector<engine::Gizmo> GizmosOf(std::string_view components, bool isSelected = true) {
        App.Relaunch();
        App.Spawn(fmt::format(R"({{"Position": [1, 2, 3], "Scale": 2, "Components": {{{}}}}})",
                              components));
        return engine::Gizmos::Collect(isSelected);
    }

    support::TestRuntime App{RegisterSimulationTypes};
};

TEST_F(DrawingTest, CutsALineIntoRunsWhereItsSlopeChanges) {
    // Each entry pairs the points with the end of every expected run. Slopes 0 and 0.19 share a
    // run, while 0 and 1 are cut at (1, 0). Where x does not change the slope has no finite value:
    // points that coincide or stand upright give one run per point, including one that ends at the
    // first point.
    const std::pair<std::vector<Vec2>, std::vector<Vec2>> runEnds[] = {
        {{{0, 0}, {1, 1}, {2, 2}}, {{2, 2}}},
        {{{0, 0}, {1, 0}, {2, 0.19f}}, {{2, 0.19f}}},
        {{{0, 0}, {1, 0}, {2, 1}}, {{1, 0}, {2, 1}}},
        {{{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
        {{{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
    };
    for (const auto& [points, ends] : runEnds) {
        const auto mesh = Generate(points).Mesh;
        // A run is a box with 8 vertices and 12 triangles, hence 36 indices. Vertex 7 of a box
        // sits at the end of its run, and indices must be shifted by 8 for each earlier box, so
        // the second box starts with 12.
        ASSERT_EQ(mesh->Vertices().size(), ends.size() * 8);
        EXPECT_EQ(mesh->Triangles().size(), ends.size() * 36);
        for (std::size_t run = 0; run < ends.size(); ++run) {
            EXPECT_EQ(mesh->Vertices()[run * 8 + 7], Vec3(ends[run], 0.75f));
            EXPECT_EQ(mesh->Triangles()[run * 36], run * 8 + 4);
        }
    }
    EXPECT_THROW(Generate({{0, 0}}), engine::ArgumentError);
}

TEST_F(DrawingTest, ARunIsAClosedSlabOnTheLeftOfItsWay) {
    // The line runs towards negative x, so its left is negative y and the slab, 0.1 thick, lies
    // below it. The rightmost x is that of the first point here, not of the last.
    const auto [mesh, rightMost] = Generate({{3, 0}, {1, 0}});
    EXPECT_EQ(rightMost, 3);

    const std::vector<Vec3>& vertices = mesh->Vertices();
    const Vec2 outline[] = {{3, 0}, {3, -0.1f}, {1, -0.1f}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        // The first four vertices may lie anywhere from 0.95 to 1 in z, while the four behind them
        // are fixed at 0.75.
        EXPECT_THAT(vertices[i], IsNear({outline[i], 0.975f}, 0.025f));
        EXPECT_THAT(vertices[i + 4], IsNear({outline[i], 0.75f}));
    }
    EXPECT_NE(vertices[0].z, vertices[1].z);

    const std::vector<int>& indices = mesh->Triangles();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 corner = vertices[indices[i]];
        // The cross product gives the side a triangle faces by its winding. In a convex slab it
        // must point away from the centre, so one triangle with two indices swapped would fail.
        const Vec3 facing =
            glm::cross(vertices[indices[i + 1]] - corner, vertices[indices[i + 2]] - corner);
        EXPECT_GT(glm::dot(facing, corner - mesh->LocalBounds().Center()), 0) << i;
    }
}

TEST_F(DrawingTest, AGizmoDrawerDrawsNeverAlwaysOrOnlyWhenSelected) {
    struct Case {
        const char* Fields;
        std::size_t Unselected;
        std::size_t Selected;
    };
    // With neither flag given, drawing waits for selection. Turning isDrawGizmos off wins over the
    // other flag, and a radius of 0 draws nothing in either state.
    const Case cases[] = {
        {R"("radius": 1)", 0, 1},
        {R"("radius": 1, "isDrawGizmosWhenSelected": false)", 1, 1},
        {R"("radius": 1, "isDrawGizmos": false)", 0, 0},
        {R"("radius": 1, "isDrawGizmos": false, "isDrawGizmosWhenSelected": false)", 0, 0},
        {R"("radius": 0)", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string drawer = fmt::format(R"("KorSphereGizmosDrawer": {{{}}})", c.Fields);
        EXPECT_EQ(GizmosOf(drawer, false).size(), c.Unselected) << c.Fields;
        EXPECT_EQ(GizmosOf(drawer, true).size(), c.Selected) << c.Fields;
    }
}

TEST_F(DrawingTest, EachGizmoDrawerDrawsItsFigure) {
    struct Case {
        const char* Components;
        std::size_t Count;
        engine::Gizmo Last;
    };
    const Case cases[] = {
        {R"("BoxCollider": {"Center": [1, 0, 0]}, "KorBoxColliderBoundsCenterGizmos": {"boxCollider": "."})",
         1,
         {GizmoKind::Line, engine::kRed, {3, -998, 3}, {3, 1002, 3}}},
        {R"("KorLastPositionsLineGizmosDrawer": {"LastPositions": [1, 2, 3]})",
         2,
         {GizmoKind::Line, engine::kBlue, Vec3(2), Vec3(3)}},
        {R"("KorLineDrawerOnPositionsGizmos": {"positions": [1, 2]})",
         2,
         {GizmoKind::Line, engine::kRed, Vec3(2), {2, 1002, 2}}},
        {R"("KorSphereGizmosDrawer": {"radius": 1})",
         1,
         {GizmoKind::WireSphere, engine::kGreen, {1, 2, 3}}},
        {R"("KorSphereGizmosDrawer": {"radius": 1, "isWireframe": false})",
         1,
         {GizmoKind::Sphere, engine::kGreen, {1, 2, 3}}},
    };
    // Compares kind, colour and both points; other properties of a gizmo, such as a sphere's size,
    // are not covered by this test.
    const auto figure = [](const engine::Gizmo& g) {
        return std::tuple(g.Kind, g.Color, g.Position, g.End);
    };
    for (const Case& c : cases) {
        const auto gizmos = GizmosOf(c.Components);
        // Has to stop the test on a mismatch, because back() on an empty list is undefined.
        ASSERT_EQ(gizmos.size(), c.Count) << c.Components;
        EXPECT_EQ(figure(gizmos.back()), figure(c.Last)) << c.Components;
    }
    EXPECT_TRUE(GizmosOf(R"("KorBoxColliderBoundsCenterGizmos": {})").empty());
}

}  // namespace
}  // namespace Korvane::Engine::Drawing
