/*
 * Checks how AI controllers choose and pursue targets, how points are sampled on a navigation
 * mesh, and how a drawer turns a planned path into two lines. The fixture owns a runtime in which
 * the objects live, and the tests move it on by hand, by frames with Step or by game time with
 * Advance. Two subclasses replace the parts that would make results hard to predict: one is told
 * its prey and counts its moves, the other returns a fixed path and records the frames in which it
 * was planned.
 */
#include <cmath>
#include <set>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/base/time.h"
#include "simulation/ai/kor_move_target_without_notice_ai_target_controller_base.h"
#include "simulation/ai/kor_nav_mesh_ext.h"
#include "simulation/ai/kor_point_path_drawer.h"
#include "simulation/ai/kor_random_ai_target_controller.h"
#include "simulation/register_types.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::AI {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vec3;
using Extensions::KorNavMeshExt::FindSamplePoints;
using Extensions::KorNavMeshExt::FindSamplePositions;
using Extensions::KorNavMeshExt::FindSoClosestSamplePoints;
using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts moves through the virtual GoToPosition, so Legs grows for legs that the running chase
// begins as well as for direct calls. Prey may be empty, which is how a test presents a chaser
// with nothing to chase.
class Chaser : public KorMoveTargetWithoutNoticeAITargetControllerBase {
public:
    Ref<Transform> Prey;
    int Legs = 0;

    void GoToPosition(const Vec3& position) override {
        ++Legs;
        KorMoveTargetWithoutNoticeAITargetControllerBase::GoToPosition(position);
    }

protected:
    Ref<Transform> GetCurrentTarget() override { return Prey; }
};

/// Plans the path that it is given, and counts the plans.
class ScriptedDrawer : public KorPointPathDrawer {
public:
    Path Corners;
    std::vector<std::int64_t> PlanFrames;

protected:
    Path CalcPath() override {
        PlanFrames.push_back(engine::Time::FrameCount());
        return Corners;
    }
};

class AiTest : public testing::Test {
protected:
    static Ref<Transform> At(const Vec3& position) {
        Transform& transform = SceneObject::Create()->GetTransform();
        transform.SetPosition(position);
        return &transform;
    }

    static Ref<Transform> TargetPointAt(const Vec3& position) {
        return &At(position)->GetSceneObject().AddComponent<KorAITargetPoint>()->GetTransform();
    }

    // The controller is given its own transform to steer, so distances to a target are measured
    // from where the controller itself stands.
    template <class Controller>
    Ref<Controller> Initialized() {
        const auto controller = App.Add<Controller>();
        controller->Initialize(&controller->GetTransform());
        return controller;
    }

    void AddFloor() {
        // The box is 1 thick and centred at y = -0.5, so its top lies at y = 0 and reaches from
        // -10 to 10 in x and z. Heights in the sampling tests are therefore distances above the
        // floor.
        App.Spawn(R"({"Components": {"NavigationMesh": {},
            "BoxCollider": {"Size": [20, 1, 20], "Center": [0, -0.5, 0]}}})");
    }

    Ref<ScriptedDrawer> Draw(Ref<Transform> from, const std::vector<Vec3>& corners) {
        const auto drawer = App.Spawn(R"({
            "Components": {"ScriptedDrawer": {"targetLine": "TargetLine", "pathLine": "PathLine"}},
            "Children": [{"Name": "TargetLine", "Components": {"LineRenderer": {}}},
                         {"Name": "PathLine", "Components": {"LineRenderer": {}}}]})")
                                ->GetComponent<ScriptedDrawer>();
        // The corners have to be set before Initialize, which already makes and draws the first
        // plan; callers read the lines without a step in between. The last corner doubles as the
        // goal, so the list must not be empty.
        drawer->Corners = corners;
        drawer->Initialize(from, corners.back());
        return drawer;
    }

    static const std::vector<Vec3>& Line(Ref<KorPointPathDrawer> drawer, std::string_view name) {
        return drawer->GetTransform().Find(name)->GetComponent<engine::LineRenderer>()->Points;
    }

    support::TestRuntime App{[](engine::TypeRegistry& types) {
        RegisterSimulationTypes(types);
        // The spawned description names ScriptedDrawer as a component, which needs the type to be
        // registered first.
        types.Add<ScriptedDrawer>();
    }};
};

TEST_F(AiTest, ATargetIsReachedByItsHorizontalDistance) {
    const auto controller = Initialized<KorRandomAITargetController>();
    // Leaving out the height of 50, the target is 5 away, the root of 9 + 16. A reach of exactly 5
    // is refused, so the bound is exclusive.
    controller->GoToPosition({3, 50, 4});
    EXPECT_TRUE(controller->IsReachedToTargetPosition(5.1f));
    EXPECT_FALSE(controller->IsReachedToTargetPosition(5));
}

TEST_F(AiTest, TheRandomControllerPicksAmongTheActivePointsThatStillExist) {
    const auto first = TargetPointAt({1, 0, 0});
    const auto second = TargetPointAt({2, 0, 0});
    TargetPointAt({3, 0, 0})->GetSceneObject().SetActive(false);
    const auto controller = Initialized<KorRandomAITargetController>();

    std::set<float> picked;
    // Thirty draws make it very unlikely that a fair choice between two points misses one of them.
    // The inactive point at 3 must not turn up.
    for (int i = 0; i < 30; ++i) {
        controller->GoToNext();
        picked.insert(controller->TargetPosition().x);
    }
    EXPECT_THAT(picked, ElementsAre(1, 2));

    // GoToLast keeps the target but reads its position afresh. That 7 is still remembered after
    // both points are destroyed, because a GoToNext that finds nothing leaves the position alone.
    controller->Target()->SetPosition({7, 0, 0});
    EXPECT_EQ(controller->GoToLast(), controller->Target());
    DestroyImmediate(&first->GetSceneObject());
    DestroyImmediate(&second->GetSceneObject());
    EXPECT_FALSE(controller->GoToNext());
    EXPECT_EQ(controller->TargetPosition().x, 7);
}

TEST_F(AiTest, TheSequentialControllerVisitsEveryPointBeforeRepeatingOne) {
    // No point exists yet when the controller is initialized, so the first call finds nothing.
    // Points added later are picked up without a second Initialize.
    const auto controller = Initialized<KorSequentialRandomAITargetController>();
    EXPECT_FALSE(controller->GoToNext());
    for (const float x : {1.0f, 2.0f, 3.0f}) {
        TargetPointAt({x, 0, 0});
    }
    for (int pass = 0; pass < 5; ++pass) {
        const auto next = [&] { return controller->GoToNext()->Position().x; };
        // The set ignores the order within a pass but holds three values only if no point came
        // twice.
        EXPECT_THAT((std::set{next(), next(), next()}), ElementsAre(1, 2, 3));
    }
}

TEST_F(AiTest, AChaserWaitsForPreyThenFeintsByTurnsUntilItIsReached) {
    const auto chaser = Initialized<Chaser>();
    // Without prey even a reach of 1000 does not count as arrival. The chase goes on waiting and
    // starts by itself once Prey is set, with no second GoToNext.
    EXPECT_FALSE(chaser->GoToNext());
    App.Advance(5);
    EXPECT_FALSE(chaser->IsReachedToTargetPosition(1000));

    chaser->Prey = At({0, 0, 50});
    App.Advance(1);
    for (int round = 0; round < 10; ++round) {
        // Turns alternate at intervals of 2: first the prey's position, then a feint. The prey
        // moves by 1 in each round, so its position has to be read anew for every turn that aims
        // at it.
        EXPECT_EQ(chaser->TargetPosition(), chaser->Prey->Position());
        App.Advance(2);
        EXPECT_THAT(glm::abs(chaser->TargetPosition()), IsNear({7.5f, 0, 7.5f}, 2.5f));
        // A feint around (7.5, 7.5) is about 10.6 away, well within 20, yet coming near it does
        // not count as reaching the target.
        EXPECT_FALSE(chaser->IsReachedToTargetPosition(20));
        chaser->Prey->Translate({1, 0, 0});
        App.Advance(2);
    }

    // After ten moves the prey stands at (10, 0, 50), about 51 away, which a reach of 100 takes
    // in.
    EXPECT_TRUE(chaser->IsReachedToTargetPosition(100));
    App.Advance(20);
    // One leg before the loop and two in each of ten rounds make 21. A total of 22 leaves room for
    // a single leg in the last 20 units of time, where a chase still running would add about ten.
    EXPECT_EQ(chaser->Legs, 22);
}

TEST_F(AiTest, ANewChaseReplacesTheOldOneAndOutlivesItsPrey) {
    const auto chaser = Initialized<Chaser>();
    chaser->Prey = At({0, 0, 50});
    chaser->GoToNext();
    App.Advance(1);
    chaser->GoToNext();
    App.Advance(8.5f);
    // With a turn at intervals of 2, a span of 8.5 holds four legs. The first chase would have
    // added its own if the second call had not ended it.
    EXPECT_EQ(chaser->Legs, 4);

    DestroyImmediate(&chaser->Prey->GetSceneObject());
    App.Advance(8);
    // A span of 8 holds four turns but adds two legs, which fits feints going on while the turns
    // that would aim at the destroyed prey are skipped.
    EXPECT_EQ(chaser->Legs, 6);
}

// Takes a forwarding reference so that temporaries and named ranges both work, including ranges
// that change while they are iterated. For a named range Sampled is itself a reference type, so
// the reference must be stripped before Item can be looked up.
template <class Sampled>
auto ItemsOf(Sampled&& sampled) {
    std::vector<typename std::remove_cvref_t<Sampled>::Item> items;
    for (const auto& [item, hit] : sampled) {
        items.push_back(item);
    }
    return items;
}

TEST_F(AiTest, SamplingKeepsTheItemsNearTheMesh) {
    AddFloor();
    const std::vector transforms = {At({1, 0, 0}), At({2, 3, 0}), At({3, 0, 0})};
    EXPECT_THAT(ItemsOf(FindSamplePoints(transforms)), ElementsAre(transforms[0], transforms[2]));
    EXPECT_EQ(ItemsOf(FindSamplePoints(transforms, 5)), transforms);
    EXPECT_THAT(ItemsOf(FindSamplePoints(transforms, 5, 2)), IsEmpty());

    // The vector passed in is gone after this statement, so the range must hold the items itself
    // for the next line to work. The hit lies on the floor, not at the object's height of 3.
    auto objects = FindSamplePoints(std::vector{Ref(&transforms[1]->GetSceneObject())}, 5);
    EXPECT_THAT((*objects.begin()).second.Position, IsNear({2, 0, 0}, 0.2f));

    // The distances from the origin are 4, 1, 2 and 4. The point 2 above the floor is dropped, the
    // others come nearest first, and the two at distance 4 keep their input order.
    const std::vector<Vec3> positions = {{4, 0, 0}, {1, 0, 0}, {0, 2, 0}, {-4, 0, 0}};
    EXPECT_THAT(ItemsOf(FindSoClosestSamplePoints(positions, Vec3(0))),
                ElementsAre(positions[1], positions[0], positions[3]));
}

TEST_F(AiTest, SamplingReadsOnlyWhatIsAskedForAndStartsOverEachTime) {
    AddFloor();
    int reads = 0;
    // Item 0 is 9 above the floor and fails, so finding the first hit reads items 0 and 1, once
    // each. Iterating again still yields all four hits, so a new pass starts from the beginning.
    auto sampled = FindSamplePositions(std::views::iota(0, 5) | std::views::transform([&](int i) {
                                           ++reads;
                                           return Vec3(i, i == 0 ? 9 : 0, 0);
                                       }));
    EXPECT_EQ(reads, 0);
    EXPECT_EQ((*sampled.begin()).first.x, 1);
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(ItemsOf(sampled).size(), 4U);
}

TEST_F(AiTest, ThePathDrawerDropsACornerOnceItIsPassed) {
    const Vec3 a(0, 0, 10);
    const Vec3 b(4, 0, 10);
    const Vec3 end(4, 0, 30);
    // Distances to corner a decide the second and third cases: 1.1 is too far, 0.9 is passed. From
    // (2.1, 0, 0) b is slightly nearer than a, 10.18 against 10.22. The last two are nearer to a,
    // but (1.5, 0, 8) is 3.2 from b, less than the 4 between a and b, while (1.5, 0, 6) is 4.7
    // from it.
    const std::pair<Vec3, bool> isPassedFrom[] = {
        {{0, 0, 0}, false},   {{-1.1f, 0, 10}, false}, {{-0.9f, 0, 10}, true},
        {{2.1f, 0, 0}, true}, {{1.5f, 0, 8}, true},    {{1.5f, 0, 6}, false},
    };
    for (const auto& [position, isPassed] : isPassedFrom) {
        const auto drawer = Draw(At(position), {position, a, b, end});
        // PathLine runs from the goal back to the corner now headed for, so dropping a passed
        // corner removes its last point. The walker's own position appears in TargetLine instead.
        EXPECT_THAT(Line(drawer, "PathLine"), ElementsAre(end, b, a));
        EXPECT_THAT(Line(drawer, "TargetLine"), ElementsAre(position, a));
        App.Step();
        EXPECT_EQ(Line(drawer, "PathLine").back(), isPassed ? b : a)
            << testing::PrintToString(position);
    }
}

TEST_F(AiTest, ThePathDrawerPlansEveryFifteenthFrameWhileItsObjectExists) {
    const auto walker = At({});
    const auto drawer = Draw(walker, {{}, {0, 0, 10}, {1, 0, 30}});
    // Frame 20 is past the plans at 0 and 15. The emptied path is picked up at frame 30 and the
    // new one at 45, so each change shows after the following 15 steps.
    App.Step(20);
    drawer->Corners.clear();
    App.Step(15);
    EXPECT_THAT(Line(drawer, "PathLine"), IsEmpty());
    EXPECT_THAT(Line(drawer, "TargetLine"), IsEmpty());

    drawer->Corners = {{}, {1, 0, 30}};
    App.Step(15);
    EXPECT_THAT(Line(drawer, "TargetLine"), ElementsAre(Vec3(0), Vec3(1, 0, 30)));
    DestroyImmediate(&walker->GetSceneObject());
    // These steps run past frames 60 and 75, where plans would be due if the walker still existed.
    App.Step(30);
    EXPECT_THAT(drawer->PlanFrames, ElementsAre(0, 15, 30, 45));
}

TEST_F(AiTest, FollowingTheDrawnLineLeadsRoundTheWallsToTheGoal) {
    App.LoadScene("scenes/navigation");
    App.Step();
    EXPECT_GE(Line(SceneObject::FindFirst<KorPointPathDrawer>(), "PathLine").size(), 4U);

    const auto walker = At({-4.5f, 0, -10.5f});
    const auto drawer = KorPointPathDrawer::Create(walker, {-4.5f, 0, 9.5f});
    int arrivals = 0;
    const auto subscription = drawer->OnReachTarget().Subscribe([&] { ++arrivals; });
    float walked = 0;
    // The drawer's reference turns empty on arrival, which ends the loop; the limit of 100 keeps a
    // walker that never arrives from looping forever.
    while (drawer && walked < 100) {
        const auto& line = Line(drawer, "TargetLine");
        walker->Translate(engine::Normalized(line.at(1) - line.at(0)) * 0.1f);
        walked += 0.1f;
        App.Step();
    }
    EXPECT_EQ(arrivals, 1);
    // The straight way is 20 long, so a walk of about 33 shows the detour round the walls.
    EXPECT_NEAR(walked, 33, 4);

    EXPECT_THROW(KorPointPathDrawer::Create(walker, {}, "scenes/navigation_wall"),
                 engine::ArgumentError);
}

}  // namespace
}  // namespace Korvane::Engine::AI
