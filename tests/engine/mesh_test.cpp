#include "engine/mesh/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/string_cast.hpp>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/base/errors.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace {

using namespace engine;
using support::IsNear;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Meshes : public testing::Test {
protected:
    Ref<Mesh> Load(std::string_view members) {
        // A new number for each call gives every mesh its own file, so a test can load several
        // without one overwriting another.
        const std::string path = fmt::format("Mesh{}", ++count_);
        App.WriteAsset(path, fmt::format(R"({{"Type": "Mesh", {}}})", members));
        return Assets::Load<Mesh>(path);
    }

    support::TestRuntime App;

private:
    int count_ = 0;
};

/// Comes out wrong when the surface has a gap, or a triangle that faces inwards.
float Volume(const Mesh& mesh) {
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](std::size_t n) { return mesh.Vertices()[mesh.Triangles()[i + n]]; };
        // Signed volume of the tetrahedron between the triangle and the origin. For the box of 2
        // by 4 by 2, each of the six faces adds 8/3, which makes 16; a face turned inwards would
        // subtract its share.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(Meshes, ShapesAreClosedSolidsThatFillTheirSize) {
    // Worked out for a size of 2 by 4 by 2. The rounded box is a core of 1 by 3 by 1, slabs of 7
    // in all, quarter cylinders along 20 units of edge, and eight corners that make one ball. A
    // radius of 5 is cut down to 1, which turns the cylinder into the capsule. The mirrored box
    // must still come out positive.
    const std::pair<std::string, float> volumes[] = {
        {R"("Shape": "Box")", 16},
        {R"("Shape": "Box", "Scale": [-1, 1, 1], "Shading": "Flat")", 16},
        {R"("Shape": "Box", "Radius": 0.5)", 3 + 7 + 5 * kPi / 4 + kPi / 6},
        {R"("Shape": "Sphere")", 8 * kPi / 3},
        {R"("Shape": "Cylinder")", 4 * kPi},
        {R"("Shape": "Cylinder", "Radius": 5)", 10 * kPi / 3},
        {R"("Shape": "Tube", "Shading": "Soft")", 3 * kPi},
        {R"("Shape": "Cone")", 4 * kPi / 3},
        {R"("Shape": "Cone", "Tip": 0.5)", 7 * kPi / 3},
        {R"("Shape": "Capsule")", 10 * kPi / 3},
        {R"("Shape": "Torus")", kPi * kPi},
    };
    for (const auto& [shape, volume] : volumes) {
        SCOPED_TRACE(shape);
        const Ref<Mesh> mesh = Load(shape + R"(, "Size": [2, 4, 2], "Segments": 64, "Rings": 16)");
        // Flat facets fill a little less than the true curve: a circle of 64 segments loses about
        // 0.16 percent of its area.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.01f);
        EXPECT_THAT(mesh->LocalBounds().Min, IsNear({-1, -2, -1}));
        EXPECT_THAT(mesh->LocalBounds().Max, IsNear({1, 2, 1}));
    }
}

TEST_F(Meshes, ShapesSpendNoTrianglesOnPolesOrSharpEdges) {
    // The box has 12 triangles on its faces, 24 on its edges and one on each corner, 44 in all.
    // With two rings the edges take 48 and each corner 6, hence 108. The open tube has 16 outside,
    // 16 inside and 16 on its top.
    const std::pair<std::string, std::size_t> counts[] = {
        {R"("Shape": "Quad")", 2},
        {R"("Shape": "Box", "Radius": 0.1)", 44},
        {R"("Shape": "Box", "Radius": 0.1, "Rings": 2)", 108},
        {R"("Shape": "Sphere", "Segments": 8)", 48},
        {R"("Shape": "Tube", "Segments": 8, "Bottom": false)", 48},
    };
    for (const auto& [shape, count] : counts) {
        EXPECT_EQ(Load(shape)->Triangles().size(), 3 * count) << shape;
    }
}

TEST_F(Meshes, PartsKeepTheirOwnPlaceAndColour) {
    const Ref<Mesh> mesh = Load(R"("Parts": [
        {"Color": "#ff0000"},
        {"Shape": "Quad", "Position": [0, 5, 0], "Rotation": [90, 0, 0], "Scale": 4,
         "Color": "#0000ff"}])");

    // The quad is scaled to 4, turned flat and then lifted, so it reaches 2 sideways at a height
    // of 5. The parts are joined in their order: the first vertex is red and the last triangle
    // blue.
    EXPECT_THAT(mesh->LocalBounds().Max, IsNear({2, 5, 2}));
    EXPECT_EQ(mesh->Data().Colors.front(), kRed);
    EXPECT_EQ(mesh->Data().Colors[mesh->Triangles().back()], kBlue);
    EXPECT_THAT(mesh->Data().Normals.back(), IsNear(kUp));
}

TEST_F(Meshes, BadDataIsOneErrorThatNamesThePlace) {
    const std::pair<std::string, std::string> problems[] = {
        {R"("Shape": "Blob")", "Blob"},
        {R"("Size": [1, 0, 1])", "Size"},
        {R"("Parts": [{}, {"Segments": 2000000000}])", "Parts[1]"},
        {R"("Vertices": [0, 1], "Triangles": [0, 1, 2])", "no vertex 2"},
    };
    for (const auto& [members, problem] : problems) {
        EXPECT_FALSE(Load(members));
        // Exactly one error may be reported, with both the file and the place in it. Parts are
        // counted from 0.
        EXPECT_THAT(App.TakeErrors(), ElementsAre(AllOf(HasSubstr(".json"), HasSubstr(problem))));
    }
}

TEST_F(Meshes, ListsThatDoNotFitLeaveTheMeshAsItWas) {
    const Ref<Mesh> mesh = Load(R"("Vertices": [0, [0, 0, 1], [1, 0, 0]], "Triangles": [0, 1, 2])");

    // Two indices do not make a triangle, and two normals do not fit one vertex.
    EXPECT_THROW(mesh->SetData({.Vertices = {kUp}, .Triangles = {0, 0}}), ArgumentError);
    EXPECT_THROW(mesh->SetData({.Vertices = {kUp}, .Normals = {kUp, kUp}}), ArgumentError);

    // Three normals can only come from the three loaded vertices. Had a refused list been kept,
    // there would be one.
    mesh->RecalculateNormals();
    EXPECT_THAT(mesh->Data().Normals, ElementsAre(IsNear(kUp), IsNear(kUp), IsNear(kUp)));
}

TEST_F(Meshes, ATubeCastsTheShadowOfACylinderWhileTheLightCannotPassItsHole) {
    const Ref<Mesh> bead =
        Load(R"("Shape": "Tube", "Size": [0.36, 0.26, 0.36], "Hole": 0.4, "Bottom": false)");
    const Ref<Mesh> ring = Load(R"("Shape": "Tube", "Size": [1, 0.2, 1], "Hole": 0.7)");
    const Ref<Mesh> lying =
        Load(R"("Shape": "Tube", "Size": [0.36, 0.26, 0.36], "Hole": 0.4, "Rotation": [90, 0, 0])");
    const Ref<Mesh> part = Load(R"("Parts": [{"Shape": "Tube"}])");
    const Vec3 down = -kUp;
    // The sun at 55 degrees.
    const Vec3 slanting = glm::normalize(Vec3(0.7f, -1.0f, 0.0f));
    const Mat4 still(1.0f);
    const Mat4 upright = glm::rotate(still, glm::radians(90.0f), kRight);
    const Mat4 tall = glm::scale(still, Vec3(1, 4, 1));

    struct Case {
        const engine::Mesh& Tube;
        Mat4 Placing;
        Vec3 Light;
        bool IsSolid;
    };
    // Slanting light moves 0.7 sideways for each unit down. Through the bead, 0.26 high, that is
    // 0.182, more than its hole of 0.144, so no light gets through. Widened four times, the hole
    // is 0.576 and light passes. The ring's hole of 0.7 likewise exceeds its shift of 0.14.
    for (const auto& [mesh, placing, light, isSolid] : {
             Case{*bead, still, slanting, true},
             {*bead, still, down, false},
             {*bead, tall, slanting, true},
             {*bead, glm::scale(still, Vec3(4, 1, 4)), slanting, false},
             {*ring, still, slanting, false},
             {*lying, still, down, true},
             {*lying, upright, down, false},
             {*part, still, slanting, false},
         }) {
        const Mesh& caster = mesh.CasterFor(placing, light);
        // A mesh that casts its own shadow returns itself, so comparing addresses tells whether a
        // cylinder took its place.
        EXPECT_EQ(&caster != &mesh, isSolid)
            << mesh.AssetName() << " in light along " << glm::to_string(light);
        // The cylinder has the tube's outside, with half its triangles.
        EXPECT_THAT(caster.LocalBounds().Min, IsNear(mesh.LocalBounds().Min));
        EXPECT_THAT(caster.LocalBounds().Max, IsNear(mesh.LocalBounds().Max));
        EXPECT_LE(caster.Triangles().size() * (isSolid ? 2 : 1), mesh.Triangles().size());
    }

    // The data are the same, but once set by hand the mesh no longer counts as a tube and casts
    // its own shadow, unlike in the first case above.
    bead->SetData(MeshData(bead->Data()));
    EXPECT_EQ(&bead->CasterFor(still, slanting), bead.Get());
}

}  // namespace
