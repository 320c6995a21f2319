/*
 * Checks where a walker can stand and which way it can go, on a mesh made from the colliders of
 * the scene. The fixture launches a fresh scene with one floor and one object on it, and the tests
 * then ask for the nearest point or for a path from one side to the other. A path of two points is
 * a straight walk, more points lead round something, and an empty one means that there is no way.
 */
#include "engine/navigation/navigation.h"

#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/navigation/navigation_mesh.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

/// The mesh is only as exact as its cells.
constexpr float kGrain = 0.2f;

class NavigationTest : public testing::Test {
protected:
    /// A floor of 20 by 20, and one more object on it.
    Ref<SceneObject> Build(std::string_view object) {
        // Drops the scene of the call before, so that a loop of cases never has two floors. The
        // floor's top lies at height 0, and the floor is what is returned, with the object as its
        // first child.
        App.Relaunch();
        return App.Spawn(fmt::format(R"({{"Children": [{}], "Components": {{"NavigationMesh": {{}},
            "BoxCollider": {{"Size": [20, 1, 20], "Center": [0, -0.5, 0]}}}}}})",
                                     object));
    }

    static std::vector<Vec3> Across(int areaMask = kAllAreas) {
        return Navigation::FindPath({0, 0, -8}, {0, 0, 8}, areaMask);
    }

    support::TestRuntime App;
};

TEST_F(NavigationTest, SamplesTheNearestPointThatAWalkerFitsOn) {
    EXPECT_FALSE(Navigation::Sample({}, 5));
    Build(R"({"Position": [0, 5, 0], "Scale": [6, 10, 6], "Components": {"BoxCollider": {}}})");

    const NavigationHit hit = Navigation::Sample({7, 3, 0}, 3).value();
    EXPECT_THAT(hit.Position, IsNear({7, 0, 0}, kGrain));
    EXPECT_NEAR(hit.Distance, 3, kGrain);
    // The mesh ends half a unit inside the floor's edge, at 9.5. From here that is 2 across and 2
    // down, or 2.83, and so out of reach.
    EXPECT_FALSE(Navigation::Sample({11.5f, 2, 0}, 2.5f));
    EXPECT_THAT(Navigation::Sample({12, 0, 0}, kInfinity).value().Position,
                IsNear({9.5f, 0, 0}, kGrain));
    // There is no floor inside the pillar.
    EXPECT_THAT(Navigation::Sample({1, 0, 0}, 5).value().Position, IsNear({3.5f, 0, 0}, kGrain));
}

TEST_F(NavigationTest, OnlySolidsThatStandStillAndInTheWayBlockIt) {
    // The ball is about 7.5 high above both ends of the path, so it blocks only if its inside
    // counts as solid. The beams leave 1.5 and 2.5 of headroom, and only the second is enough. The
    // low box rises 0.3 above the floor, which can be stepped over.
    const std::pair<const char*, bool> isPassable[] = {
        {R"("BoxCollider": {"Size": [20, 4, 1]})", false},
        {R"("MeshCollider": {"Mesh": {"Size": [20, 4, 1]}})", false},
        {R"("SphereCollider": {"Radius": 11})", false},
        {R"("BoxCollider": {"Size": [20, 1, 1], "Center": [0, 2, 0]})", false},
        {R"("BoxCollider": {"Size": [20, 1, 1], "Center": [0, 3, 0]})", true},
        {R"("BoxCollider": {"Size": [20, 0.6, 2]})", true},
        {R"("BoxCollider": {"Size": [20, 0.6, 2]}, "NavigationArea": {"IsWalkable": false})",
         false},
        {R"("BoxCollider": {"Size": [20, 4, 1], "IsTrigger": true})", true},
        {R"("BoxCollider": {"Size": [20, 4, 1], "Enabled": false})", true},
        {R"("BoxCollider": {"Size": [20, 4, 1]}, "Rigidbody": {})", true},
    };
    for (const auto& [components, expected] : isPassable) {
        Build(fmt::format(R"({{"Components": {{{}}}}})", components));
        EXPECT_EQ(Across().size(), expected ? 2U : 0U) << components;
    }
}

TEST_F(NavigationTest, LeadsRoundAWallAndSeesItGoOnceEnabledAgain) {
    const auto floor = Build(R"({"Position": [-3, 1, 0], "Rotation": [0, 90, 0],
        "Components": {"BoxCollider": {"Size": [2, 2, 14]}}})");
    const std::vector<Vec3> path = Across();
    ASSERT_GE(path.size(), 4U);
    EXPECT_THAT(path.front(), IsNear({0, 0, -8}, kGrain));
    // Turned by 90 degrees, the wall reaches from -10 to 4 along x and is 2 thick. The only way is
    // round its end, past a corner kept clear by about the walker's width.
    EXPECT_THAT(path[1], IsNear({4.4f, 0, -1.4f}, 0.5f));
    EXPECT_THAT(path.back(), IsNear({0, 0, 8}, kGrain));

    DestroyImmediate(&floor->GetTransform().Child(0).GetSceneObject());
    floor->SetActive(false);
    EXPECT_THAT(Across(), IsEmpty());
    floor->SetActive(true);
    // Two points again: the mesh made when the floor came back no longer has the wall.
    EXPECT_EQ(Across().size(), 2U);
}

TEST_F(NavigationTest, ClimbsARampThatIsNotTooSteep) {
    for (const float slope : {30.0f, 55.0f}) {
        Build(fmt::format(R"({{"Rotation": [{}, 0, 0], "Components": {{"BoxCollider":
            {{"Size": [4, 1, 16], "Center": [0, -0.5, 0]}}}}}})",
                          -slope));
        // A point on the ramp's upper half. At 30 degrees it is 3 high and 5.2 along.
        const Vec3 top = FromEuler({-slope, 0, 0}) * Vec3(0, 0, 6);
        EXPECT_EQ(Navigation::FindPath({0, 0, -8}, top).empty(), slope > 45) << slope;
    }
}

TEST_F(NavigationTest, KeepsToTheAreasOfTheMask) {
    Build(
        R"({"Components": {"NavigationArea": {"Area": 3}, "BoxCollider": {"Size": [20, 0.4, 4]}}})");
    constexpr int kRiver = 1 << 3;

    EXPECT_EQ(Navigation::Sample({0, 0.2f, 0}, 1).value().Mask, kRiver);
    // The strip is 4 deep, so its near edge is at 2, well within reach of 9. The mask leaves out
    // the floor, though that is nearer.
    EXPECT_NEAR(Navigation::Sample({0, 0, 8}, 9, kRiver).value().Position.z, 2, kGrain);
    EXPECT_EQ(Across().size(), 2U);
    // The strip spans the whole floor, so without its area the two sides are cut off from each
    // other.
    EXPECT_THAT(Across(~kRiver), IsEmpty());
}

TEST_F(NavigationTest, SaysOnceThatASceneIsTooLarge) {
    Build(R"({"Position": [9000, 0, 0], "Components": {"BoxCollider": {}}})");
    EXPECT_THAT(Across(), IsEmpty());
    EXPECT_FALSE(Navigation::Sample({}, 1));
    // Both queries came back empty, but the scene is reported once and not once for each query.
    EXPECT_THAT(App.TakeErrors(), ElementsAre(testing::HasSubstr("too large")));
}

}  // namespace
}  // namespace engine
