/*
 * Checks the physics engine through a running test application: trigger contacts, bodies under
 * gravity and impulses, rays, overlaps and bounds. Except in the mesh case, objects are spawned
 * from the JSON fragments below by Place, which also adds an Ear that notes contacts in a list
 * kept per launch. ContactsIn steps the application and empties that list, so it returns what was
 * noted since the list was last emptied. Sixty frames make one second, so a speed of 60 carries a
 * body one unit per frame.
 */
#include "engine/physics/physics.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

struct Heard {
    std::vector<std::string> Contacts;
};

/// Notes each contact as "own<other".
class Ear : public Component {
public:
    // Runs after the contact is noted, so a handler that destroys or switches off an object can't
    // lose the line. When it is empty, the contact is just noted.
    std::function<void(Collider&)> React;

protected:
    void HandleTriggerEntered(Collider& other) override {
        PerLaunch<Heard>().Contacts.push_back(GetSceneObject().Name() + "<" +
                                              other.GetSceneObject().Name());
        if (React) {
            React(other);
        }
    }
};

// Placed at z, this wall has its faces at z - 0.05 and z + 0.05; the distances in the tests build
// on that. It has no Rigidbody, so a contact needs one on the other side.
constexpr auto kWall = R"("BoxCollider": {"IsTrigger": true, "Size": [4, 4, 0.1]})";
constexpr auto kBullet =
    R"("Rigidbody": {"UseGravity": false}, "SphereCollider": {"IsTrigger": true, "Radius": 0.05})";
constexpr auto kRunner =
    R"("Rigidbody": {"IsKinematic": true}, "BoxCollider": {"IsTrigger": true})";
// The center lies half a unit down, which puts the top face of the one-unit-thick box at y 0. A
// unit cube therefore rests with its middle at 0.5.
constexpr auto kGround = R"("BoxCollider": {"Size": [100, 1, 100], "Center": [0, -0.5, 0]})";
constexpr auto kCrate = R"("Rigidbody": {}, "BoxCollider": {})";

class PhysicsTest : public testing::Test {
protected:
    // The object spawns first and is moved before the next step, so a wall bound for z 2 doesn't
    // meet a runner at the origin on its way. The name must be set because Ear writes it into the
    // contact lines. The returned Ear serves the tests as their handle to the whole object.
    Ref<Ear> Place(const std::string& name, const Vec3& position, std::string_view components,
                   std::string_view layer = "Default") {
        const Ref<SceneObject> object =
            App.Spawn(fmt::format(R"({{"Layer": "{}", "Components": {{{}}}}})", layer, components));
        object->SetName(name);
        object->GetTransform().SetPosition(position);
        return object->AddComponent<Ear>();
    }

    // The object must have been placed with a Rigidbody, since the component is dereferenced at
    // once.
    static Rigidbody& BodyOf(const Ref<Ear>& ear) { return *ear->GetComponent<Rigidbody>(); }

    std::vector<std::string> ContactsIn(int frames) {
        App.Step(frames);
        return std::exchange(PerLaunch<Heard>().Contacts, {});
    }

    support::TestRuntime App;
};

TEST_F(PhysicsTest, ReportsAContactOnceToBothSidesAndAgainAfterLeaving) {
    const auto runner = Place("runner", {0, 0, 0}, kRunner);
    const auto wall = Place("wall", {0, 0, 2}, kWall);
    // Lies right on the runner's trigger and would meet it if it were enabled.
    Place("disabled", {0, 0, 0}, R"("BoxCollider": {"Enabled": false})");
    EXPECT_THAT(ContactsIn(2), IsEmpty());

    // The runner's box reaches 0.5 ahead and the wall's front face is at 1.95. At z 1.44 the
    // runner ends at 1.94 and misses; at 1.46 it ends at 1.96 and touches.
    runner->GetTransform().SetPosition({0, 0, 1.44f});
    EXPECT_THAT(ContactsIn(2), IsEmpty());
    runner->GetTransform().SetPosition({0, 0, 1.46f});
    // Staying inside for 30 frames brings no repeat. The side without a body, here the wall, hears
    // of the contact first.
    EXPECT_THAT(ContactsIn(30), ElementsAre("wall<runner", "runner<wall"));

    // Two loops of 0.2 s take the wall to z 9 and back within the 30 frames, so it leaves the
    // runner and meets it once more.
    Tweens::MoveZ(wall->GetTransform(), 9, 0.2f).WithLoops(2, Looping::Yoyo);
    EXPECT_THAT(ContactsIn(30), ElementsAre("wall<runner", "runner<wall"));

    // Switching the wall off and on ends the old contact even though no step runs in between and
    // nothing moves.
    wall->GetSceneObject().SetActive(false);
    wall->GetSceneObject().SetActive(true);
    EXPECT_THAT(ContactsIn(30), ElementsAre("wall<runner", "runner<wall"));
}

TEST_F(PhysicsTest, AContactNeedsATriggerABodyASizeAndLayersThatMeet) {
    struct Case {
        const char* First;
        const char* Second;
        bool Meet;
        const char* SecondLayer = "Default";
        float SecondScale = 1;
    };
    // Both objects sit at the origin, so the outcome depends on their components, layers and
    // scale. The capsules test the reach upwards: they extend 1 from their center, so a center at
    // 1.4 starts at 0.4, inside the runner's 0.5, while 1.6 starts at 0.6 and misses.
    const Case cases[] = {
        {kWall, kWall, false},
        {kGround, kCrate, false},
        {kGround, kRunner, true},
        {kWall, kCrate, true},
        {kRunner, kRunner, true},
        {kRunner, kBullet, true, "Bullet"},
        {kWall, kCrate, false, "Debris"},
        {kRunner, kWall, false, "Default", 0},
        {kRunner, R"("CapsuleCollider": {"Center": [0, 1.4, 0]})", true},
        {kRunner, R"("CapsuleCollider": {"Center": [0, 1.6, 0]})", false},
    };
    for (const Case& c : cases) {
        App.Relaunch();
        Place("a", {}, c.First);
        Place("b", {}, c.Second, c.SecondLayer)->GetTransform().SetLocalScale(Vec3(c.SecondScale));
        // A meeting gives two lines, one from each side, and the further frames add none.
        EXPECT_EQ(ContactsIn(3).size(), c.Meet ? 2U : 0U) << c.First << " and " << c.Second;
    }
}

TEST_F(PhysicsTest, AColliderBelowABodyTellsOnlyItsOwnObject) {
    const auto runner = Place("runner", {0, 0, 0}, kRunner);
    const auto pen = Place("pen", {0, 0, 0.8f}, R"("SphereCollider": {"IsTrigger": true})");
    // The pen keeps its world position and now belongs to the runner's body, which is what lets
    // its trigger meet the wall.
    pen->GetTransform().SetParent(&runner->GetTransform());
    Place("wall", {0, 0, 2}, kWall);
    EXPECT_THAT(ContactsIn(1), IsEmpty());

    // The pen's sphere now reaches from 1.3 to 2.3 and touches the wall, while the runner's own
    // box ends at 1.5, short of 1.95. The runner hears nothing of its child's contact.
    runner->GetTransform().Translate({0, 0, 1});
    EXPECT_THAT(ContactsIn(1), ElementsAre("wall<pen", "pen<wall"));

    // With the body gone, the runner's box moves right into the wall and neither side is told.
    DestroyImmediate(runner->GetComponent<Rigidbody>());
    runner->GetTransform().Translate({0, 0, 1});
    EXPECT_THAT(ContactsIn(1), IsEmpty());
}

TEST_F(PhysicsTest, AFastBulletMeetsThinTriggersInTheOrderOfItsWay) {
    // The far wall is placed first, so an order taken from creation instead of distance would fail
    // here.
    Place("far", {0, 0, 300.6f}, kWall);
    Place("near", {0, 0, 300.3f}, kWall);
    // Its edge is at x 0.1 and the bullet reaches x 0.05, so the bullet passes close by without
    // touching.
    Place("beside", {2.1f, 0, 300}, kWall);
    const auto bullet = Place("bullet", {}, kBullet);
    // The bullet covers one unit per step, more than the distance between the walls. Starting at
    // 295.0 it jumps from 300 to 301 over both at once; starting at 295.42 it stops between them.
    // Putting it back for the next start must not count as flying through the walls.
    for (float start = 295.0f; start < 296.0f; start += 0.07f) {
        bullet->GetTransform().SetPosition({0, 0, start});
        BodyOf(bullet).Velocity = {0, 0, 60};
        EXPECT_THAT(ContactsIn(10),
                    ElementsAre("near<bullet", "bullet<near", "far<bullet", "bullet<far"))
            << start;
    }
}

TEST_F(PhysicsTest, APooledBulletStartsAtRestAndMeetsNothingOnTheWayToTheMuzzle) {
    Place("wall", {0, 0, 5}, kWall);
    const auto bullet = Place("bullet", {0, 0, 5}, kBullet);
    BodyOf(bullet).Velocity = {9, 9, 9};
    // Lets the bullet touch the wall and drops the lines, so that the last check sees later
    // contacts alone.
    ContactsIn(1);
    bullet->GetSceneObject().SetActive(false);
    App.Step();

    // The bullet wakes inside the wall but is moved before the next step, so it must not report
    // it. It flies from 10 at 30 a second and ends at 40 after 60 frames; any leftover of the old
    // speed of 9 would also show in x and y.
    bullet->GetSceneObject().SetActive(true);
    bullet->GetTransform().SetPosition({0, 0, 10});
    BodyOf(bullet).AddVelocityChange({0, 0, 30});
    EXPECT_THAT(ContactsIn(60), IsEmpty());
    EXPECT_THAT(BodyOf(bullet).Position(), IsNear({0, 0, 40}));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactThatSwitchesOneOffButNoLaterOneComes) {
    // The bullet passes both walls within a single step. If the first wall is switched off, the
    // bullet still meets the one behind, which makes four lines; if the bullet is switched off,
    // the flight ends with two. Either way "bullet<wall" follows, although one of the pair is
    // already inactive.
    for (const bool isWallSwitchedOff : {true, false}) {
        App.Relaunch();
        const auto wall = Place("wall", {0, 0, 0.5f}, kWall);
        Place("behind", {0, 0, 0.8f}, kWall);
        const auto bullet = Place("bullet", {}, kBullet);
        BodyOf(bullet).Velocity = {0, 0, 60};
        wall->React = [&](Collider&) {
            (isWallSwitchedOff ? wall : bullet)->GetSceneObject().SetActive(false);
        };
        const auto contacts = ContactsIn(1);
        ASSERT_EQ(contacts.size(), isWallSwitchedOff ? 4U : 2U);
        EXPECT_EQ(contacts[1], "bullet<wall");
    }
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItTouched) {
    // Unlike switching off, destroying the bullet leaves no other side to tell: neither the bullet
    // nor the second wall adds a line.
    Place("wall", {}, kWall)->React = [](Collider& other) {
        DestroyImmediate(&other.GetSceneObject());
    };
    Place("second", {}, kWall);
    Place("bullet", {}, kBullet);
    EXPECT_THAT(ContactsIn(2), ElementsAre("wall<bullet"));
}

TEST_F(PhysicsTest, ImpulsesCountMassAndFrozenAxesHold) {
    const auto crate = Place("crate", {}, R"("BoxCollider": {"Center": [0, 2, 0]},
        "Rigidbody": {"Mass": 4, "FreezePosition": "XY", "FreezeRotation": "XYZ"})");
    // An impulse of 8 on a mass of 4 changes the speed by 2, so one second moves the crate 2 along
    // z. The frozen x and y ignore the impulse, and y ignores gravity as well.
    BodyOf(crate).AddImpulse({8, 8, 8});
    BodyOf(crate).AngularVelocity = {90, 0, 0};
    // A body without a collider still falls and turns. At 90 degrees a second, one second turns
    // forward into right and brings the speed to exactly one second of gravity.
    const auto top = Place("top", {9, 0, 0}, R"("Rigidbody": {})");
    BodyOf(top).AngularVelocity = {0, 90, 0};

    App.Step(60);
    EXPECT_THAT(BodyOf(crate).Position(), IsNear({0, 0, 2}));
    EXPECT_THAT(crate->GetTransform().Up(), IsNear(kUp));
    EXPECT_THAT(BodyOf(top).Velocity, IsNear(Physics::kGravity));
    EXPECT_THAT(top->GetTransform().Forward(), IsNear(kRight, 0.05f));
}

TEST_F(PhysicsTest, ABodyRestsOnTheGroundUntilTheGroundGoes) {
    const auto ground = Place("ground", {}, kGround);
    const auto crate = Place("crate", {0, 3, 0}, R"("Rigidbody": {})");
    const auto part = Place("part", {0, 2, 0}, R"("BoxCollider": {})");
    // The box hangs one unit below the body that owns it. It rests with its middle at 0.5, which
    // holds the body at 1.5.
    part->GetTransform().SetParent(&crate->GetTransform());
    App.Advance(5);
    EXPECT_THAT(BodyOf(crate).Position(), IsNear({0, 1.5f, 0}, 0.05f));

    // Moving the child's shape must reach a body that already lies still: it drops until its own
    // middle is at 0.5.
    part->GetTransform().SetLocalPosition({0, 0, 0});
    App.Advance(5);
    EXPECT_NEAR(BodyOf(crate).Position().y, 0.5f, 0.05f);

    // The resting body has to notice that its support is gone; if it stayed asleep it would remain
    // at 0.5.
    ground->GetComponent<Collider>()->SetEnabled(false);
    App.Advance(1);
    EXPECT_LT(BodyOf(crate).Position().y, -3);

    BodyOf(crate).IsKinematic = true;
    const Vec3 held = BodyOf(crate).Position();
    App.Advance(1);
    EXPECT_EQ(BodyOf(crate).Position(), held);
}

TEST_F(PhysicsTest, AShardTurnsSolidLandsAndShrinksAwayAboveTheGround) {
    Place("ground", {}, kGround, "Ground");
    // The fence stands across the shard's path from z 0.5 to 1.5. Passing z 3 shows that the
    // Debris layer ignores it but still lands on the Ground layer.
    Place("fence", {0, 0, 1}, R"("BoxCollider": {"Size": [9, 9, 1]})");
    const auto shard = Place("shard", {0, 1, 0},
                             R"("Rigidbody": {}, "BoxCollider": {"IsTrigger": true})", "Debris");
    BodyOf(shard).AddImpulse({0, 0, 8});
    shard->GetComponent<Collider>()->SetIsTrigger(false);
    // The scale reaches 0 after 72 frames. At frame 70 a tiny shard still lies on the ground; by
    // frame 80 it has had no size for a few frames and must not have dropped far or been thrown
    // away.
    Tweens::Scale(shard->GetTransform(), 0, 1.2f).WithEase(Ease::Linear);

    App.Step(70);
    EXPECT_NEAR(BodyOf(shard).Position().y, 0.1f, 0.15f);
    EXPECT_GT(BodyOf(shard).Position().z, 3);
    App.Step(10);
    EXPECT_NEAR(BodyOf(shard).Position().y, 0, 0.5f);
}

TEST_F(PhysicsTest, RaysFindTheNearestColliderWhereItIsNow) {
    // The rays start inside this box, and it must not be reported.
    Place("around", {}, R"("BoxCollider": {})");
    Place("far", {0, 0, 50}, R"("SphereCollider": {"Radius": 2})");
    const auto near = Place("near", {9, 0, 10}, kWall);
    Place("ignored", {0, 0, 5}, kWall, "IgnoreRaycast");
    // The direction is three units long, yet distances come out in world units: the sphere at 50
    // with radius 2 is hit at 48, not at 16.
    const Ray ray{{0, 0, 0}, {0, 0, 3}};

    EXPECT_FALSE(Physics::Raycast(ray, 47.9f));
    EXPECT_NEAR(Physics::Raycast(ray).value().Distance, 48, 0.01f);
    EXPECT_NEAR(Physics::Raycast(ray, 100, kAllLayers).value().Distance, 4.95f, 0.01f);

    // No step runs before the next query, so it has to see the move by itself. The wall now spans
    // x -1 to 3, with its face at 9.95.
    near->GetTransform().SetPosition({1, 0, 10});
    const RaycastHit hit = Physics::Linecast({0, 0, 0}, {0, 0, 60}).value();
    EXPECT_EQ(hit.Target, near->GetComponent<Collider>());
    EXPECT_THAT(hit.Point, IsNear({0, 0, 9.95f}, 0.01f));
    EXPECT_THAT(hit.Normal, IsNear(-kForward, 0.01f));
    EXPECT_FALSE(Physics::Linecast({0, 0, 1}, {0, 0, 1}));
}

TEST_F(PhysicsTest, AMeshColliderIsItsScaledTrianglesOrAsATriggerTheirHull) {
    const Ref<Mesh> valley = Assets::Create<Mesh>();
    // Two triangles form a V along z. With y doubled, the right one follows y = 2x, so the ray at
    // x 0.1 hits 0.2. The hull closes the V with a lid that falls from y 2 at z -1 to 0 at z 3,
    // which gives 1.95 at z -0.9.
    valley->SetData({{{-1, 1, -1}, {0, 0, -1}, {0, 0, 3}, {1, 1, -1}}, {0, 2, 1, 1, 2, 3}});
    const auto collider = App.Add<MeshCollider>();
    const Ray down{{0.1f, 9, -0.9f}, -kUp};
    EXPECT_FALSE(Physics::Raycast(down));

    collider->SetSharedMesh(valley);
    collider->GetTransform().SetLocalScale({1, 2, 1});
    EXPECT_NEAR(Physics::Raycast(down).value().Point.y, 0.2f, 0.01f);
    collider->SetIsTrigger(true);
    EXPECT_NEAR(Physics::Raycast(down).value().Point.y, 1.95f, 0.02f);
}

TEST_F(PhysicsTest, ASphereOverlapsShapesAndNotTheirBoundsOldestFirst) {
    // The ball's bounds reach the origin, but its surface is 1.41 - 1 = 0.41 away. The wall's face
    // is 0.35 away, so a radius of 0.3 finds nothing and 0.4 finds the wall alone.
    const auto ball = Place("ball", {1, 1, 0}, R"("SphereCollider": {"Radius": 1})");
    const auto wall = Place("wall", {0, 0, 0.4f}, kWall, "Water");
    std::array<Ref<Collider>, 2> found;

    EXPECT_EQ(Physics::OverlapSphere({}, 0.3f, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({}, 0.4f, found), 1);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0.4f}, 0, found), 1);
    EXPECT_EQ(Physics::OverlapSphere({}, 5, found, LayerMask{1}), 1);
    // The count stops at the size of the given span, even though two colliders lie in range.
    EXPECT_EQ(Physics::OverlapSphere({}, 5, std::span(found).first(1)), 1);
    EXPECT_EQ(Physics::OverlapSphere({}, 5, found), 2);
    EXPECT_THAT(found, ElementsAre(ball->GetComponent<Collider>(), wall->GetComponent<Collider>()));
}

TEST_F(PhysicsTest, BoundsFollowTheTurnedAndScaledShape) {
    const std::pair<const char*, Vec3> sizes[] = {
        {R"("BoxCollider": {"Center": [0, 1, 0], "Size": [1, 2, 3]})", {6, 2, 3}},
        {R"("SphereCollider": {"Center": [0, 1, 0]})", {3, 3, 3}},
        {R"("CapsuleCollider": {"Center": [0, 1, 0]})", {6, 2, 2}},
    };
    for (const auto& [components, size] : sizes) {
        const auto object = Place("shape", {10, 0, 0}, components);
        // The center at y 1 is scaled to 3 and turned onto -x, so it lands at 10 - 3 = 7. The box
        // becomes 2 by 6 by 3 before its turn, with the negative z counting as 1. The sphere takes
        // the largest scale, 3; the capsule takes 3 for its length and 2 for its width.
        object->GetTransform().SetLocalScale({2, 3, -1});
        object->GetTransform().SetEulerAngles({0, 0, 90});
        const Bounds bounds = object->GetComponent<Collider>()->WorldBounds();
        EXPECT_THAT(bounds.Center(), IsNear({7, 0, 0})) << components;
        EXPECT_THAT(bounds.Size(), IsNear(size)) << components;
    }
}

TEST_F(PhysicsTest, RejectsABodyWithoutMassOrWithAnUnknownAxis) {
    for (const char* body :
         {R"("Rigidbody": {"Mass": 0})", R"("Rigidbody": {"FreezePosition": "W"})"}) {
        EXPECT_ANY_THROW(Place("bad", {}, body));
        // Empties the error log so that the first case leaves nothing behind for the second.
        App.TakeErrors();
    }
}

}  // namespace
}  // namespace engine
