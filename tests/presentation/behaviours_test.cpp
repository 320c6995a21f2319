/*
 * Puts scene behaviours into a simulated runtime and checks what they leave on transforms,
 * materials and event streams. A test spawns objects from JSON or adds a component by type,
 * changes one input such as a time scale, an alpha or the pointer, lets frames pass, and reads the
 * result back. Swipe events are gathered by subscriptions into local vectors, which are declared
 * first so that they outlive the handlers that append to them.
 */
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "presentation/behaviours/kor_material_render_queue_setter.h"
#include "presentation/behaviours/kor_set_active_by_canvas_group_alpha.h"
#include "presentation/behaviours/kor_swipe_detectors.h"
#include "presentation/behaviours/kor_target_position_follower.h"
#include "support/matchers.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine {
namespace {

using engine::Vec2;
using engine::Vec3;
using Input::KorSwipeData;
using Input::KorSwipeDirection;
using support::IsNear;
using testing::ElementsAre;

using Behaviours = PresentationFixture<>;

TEST_F(Behaviours, TheRotaterCountsFramesAndTheProjectorGameTime) {
    const auto rotater =
        runtime.Spawn(R"({"Rotation": [0, 90, 0], "Components": {"KorContinuousRotater": {}}})");
    const auto projector = runtime.Spawn(
        R"({"Rotation": [0, 90, 0], "Components": {"KorContinuousBlobLightProjector": {}}})");
    // Halving the time scale tells the two apart. Twelve frames turn the rotater by 60 degrees,
    // five a frame whatever the scale, while the projector has turned by one degree of scaled
    // time.
    engine::Time::SetScale(0.5f);
    runtime.Step(12);

    // Comparing the turned up vector avoids the several Euler triples that can describe one
    // rotation. It would not notice a turn about the object's own up axis.
    EXPECT_THAT(rotater->GetTransform().Rotation() * engine::kUp,
                IsNear(engine::FromEuler({0, 90, 60}) * engine::kUp));
    EXPECT_THAT(projector->GetTransform().Rotation() * engine::kUp,
                IsNear(engine::FromEuler({0, 90, 1}) * engine::kUp));
}

TEST_F(Behaviours, AnObjectKeptOnStartSurvivesOnlyOnceStarted) {
    constexpr std::string_view kKept =
        R"({"Components": {"KorKeepOnSceneLoad": {"InvokeOnCreate": false, "InvokeOnStart": true}}})";
    const auto started = runtime.Spawn(kKept);
    // This step is the whole difference between the two objects: the first gets its start, while
    // the second is spawned after it and meets the scene change without one.
    runtime.Step();
    const auto unstarted = runtime.Spawn(kKept);
    Open("tabs");

    EXPECT_TRUE(started);
    EXPECT_FALSE(unstarted);
}

TEST_F(Behaviours, TheRenderQueueChangesNeitherSharedMaterialsNorInactiveChildren) {
    const auto root =
        runtime.Spawn(R"({"Components": {"KorMaterialRenderQueueSetter": {}}, "Children": [
        {"Components": {"MeshRenderer": {"Material": "Materials/Toy"}}},
        {"Active": false, "Components": {"MeshRenderer": {"Material": "Materials/Toy"}}}]})");
    // Reads the material that the renderer holds at the moment of the call. Both children name the
    // same asset, so different answers for them mean that the setter gave the active child a
    // material of its own.
    const auto queueOf = [&](int child) {
        return root->GetTransform()
            .Child(child)
            .GetComponent<engine::Renderer>()
            ->SharedMaterial()
            ->Queue();
    };
    runtime.Step();
    EXPECT_EQ(queueOf(0), 3002);

    // The new value must reach the renderer at once, since no step follows.
    root->GetComponent<IKorMaterialRenderQueueSetter>()->SetValue(1500);
    EXPECT_EQ(queueOf(0), 1500);
    EXPECT_EQ(queueOf(1), engine::Material::kOpaqueQueue);
}

TEST_F(Behaviours, AnObjectSwitchedOffByItsAlphaComesBackWithIt) {
    const auto watcher = runtime.Add<KorSetActiveByCanvasGroupAlpha>();
    watcher->CanvasGroup().Alpha = 0.0f;
    runtime.Step();
    EXPECT_FALSE(watcher->IsActiveAndEnabled());

    // The alpha has to be watched even while the object is switched off, or nothing would switch
    // it on again. A tenth is enough; full alpha is not required.
    watcher->CanvasGroup().Alpha = 0.1f;
    runtime.Step();
    EXPECT_TRUE(watcher->IsActiveAndEnabled());
}

TEST_F(Behaviours, TheFollowerGlidesToItsOffset) {
    const auto follower = runtime.Add<KorTargetPositionFollower>();
    const engine::Transform& transform = follower->GetTransform();
    // With no target yet, both calls and a step must leave the follower at the origin.
    follower->ResetCamera();
    follower->SetCamera();
    runtime.Step();
    EXPECT_THAT(transform.Position(), IsNear(Vec3(0)));

    follower->Target = &runtime.Spawn(R"({"Position": [9, 0, 0]})")->GetTransform();
    runtime.Advance(0.3f);
    EXPECT_NEAR(transform.Position().x, 5.9f, 0.2f);
    // After 0.3 s x has covered about 59 percent of the way to 10. By now it has settled at the
    // target's (9, 0, 0) plus an offset of (1, 9.1, -12.5).
    runtime.Advance(3.0f);
    EXPECT_THAT(transform.Position(), IsNear({10, 9.1f, -12.5f}));
}

TEST_F(Behaviours, AWholeSwipeIsReportedUnlessItBeganOnTheInterface) {
    runtime.Spawn(R"({"Components": {"RectTransform": {}, "Canvas": {}},
        "Children": [{"Template": "Prefabs/UI/Button"}]})");
    const auto detector = runtime.Add<KorSwipeDetector>();
    std::vector<Vec3> reports;
    const auto starts =
        detector->OnSwipeStarted().Subscribe([&](Vec2 at) { reports.emplace_back(at, 0); });
    const auto swipes = detector->OnSwipe().Subscribe(
        [&](Vec2 way, float seconds) { reports.emplace_back(way, seconds); });

    // The first press lands on the button and must leave no report, neither a start nor a swipe.
    // The second begins on free ground and gives both: its start with z at 0, then start minus end
    // with the seconds in z, so a drag of +580 reads -580.
    for (const Vec2& start : {support::Pointer::kMiddle, Vec2(100, 100)}) {
        pointer.Press(start);
        pointer.Drag({0, 580}, 29);
        pointer.Release();
    }

    EXPECT_THAT(reports, ElementsAre(IsNear({100, 100, 0}), IsNear({0, -580, 0.5f})));
}

TEST_F(Behaviours, DirectionsAreReportedBeyondTheThreshold) {
    using enum KorSwipeDirection;
    // One drag, the number of frames it is spread over, and the directions expected from it in
    // order.
    struct Case {
        Vec2 Drag;
        int Frames;
        bool OnlyAfterRelease;
        std::vector<KorSwipeDirection> Reported;
    };
    // The threshold is held against each axis, not the length: (20, 18) is about 27 long yet
    // silent, while 21 along x reports. On a tie, as in (30, -30), the horizontal wins. Seventy
    // units at one a frame report at 21, 42 and 63, because measuring begins again after a report;
    // waiting for the release gives one.
    const Case cases[] = {
        {{20, 18}, 1, false, {}},
        {{30, -30}, 1, false, {Right}},
        {{5, -25}, 1, false, {Down}},
        {{-21, 0}, 1, false, {Left}},
        {{70, 0}, 70, false, {Right, Right, Right}},
        {{0, 70}, 70, true, {Up}},
    };
    for (const Case& c : cases) {
        const auto object = runtime.Spawn(fmt::format(
            R"({{"Components": {{"Korvane.Engine.Input.KorSwipeDetector": {{"detectSwipeOnlyAfterRelease": {}}}}}}})",
            c.OnlyAfterRelease));
        std::vector<KorSwipeDirection> reported;
        const auto swipes = object->GetComponent<Input::KorSwipeDetector>()->OnSwipe().Subscribe(
            [&](const KorSwipeData& swipe) {
                reported.push_back(swipe.Direction);
                // Start minus end points along the drag, so in this data StartPosition is the
                // newer point and EndPosition the older.
                EXPECT_GT(glm::dot(swipe.StartPosition - swipe.EndPosition, c.Drag), 0.0f);
            });

        pointer.Press();
        pointer.Drag(c.Drag, c.Frames);
        pointer.Release();

        EXPECT_EQ(reported, c.Reported) << c.Drag.x << ", " << c.Drag.y;
    }
}

}  // namespace
}  // namespace Korvane::Engine
