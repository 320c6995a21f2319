/*
 * Checks small helper behaviours one at a time: object pools, delayed calls, touch input, distance
 * swapping, a debug flag and the picture tool. The tests run on a bare runtime with the game's
 * types registered, and most spawn their objects from JSON. Time passes by stepping or advancing
 * the runtime, and touches come from a simulated pointer. Results are then read from component
 * fields, transforms, recorded errors or messages caught on the bus.
 */
#include <gmock/gmock.h>

#include "engine/base/time.h"
#include "engine/render/material.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/cube_image_creator.h"
#include "game/misc/delay_handler.h"
#include "game/misc/input_manager.h"
#include "game/misc/lod_object.h"
#include "game/misc/object_pool.h"
#include "game/misc/player_swerve.h"
#include "game/misc/test.h"
#include "game/misc/touch_events.h"
#include "game/register_types.h"
#include "game/table/bead_grid.h"
#include "support/matchers.h"
#include "support/pointer.h"

namespace Korvane::Pellora {
namespace {

using engine::SceneObject;
using engine::Vec2;
using Misc::DelayHandler;
using support::IsNear;
using testing::ElementsAre;

class Behaviours : public testing::Test {
protected:
    support::TestRuntime runtime{RegisterGameTypes};
    // Declared after the runtime because members are initialised in order and this one is built
    // from it.
    support::Pointer pointer{runtime};
};

class Pools : public Behaviours {
protected:
    Pools() {
        // Written before the spawn, so that the template named in the pool's list already exists
        // when the pool is created.
        runtime.WriteAsset("Crate", "{}");
        pool = runtime
                   .Spawn(R"({"Components": {"ObjectPool": {"pools": [
            {"objectTemplate": "Crate", "poolSize": 2}]}}})")
                   ->GetComponent<Misc::ObjectPool>();
    }

    engine::Ref<SceneObject> Take(int type = 0) {
        return pool->GetPooledObject(type, {}, engine::kNoRotation, {});
    }
    std::size_t Queued() const { return pool->pools[0].pooledObjects.size(); }

    engine::Ref<Misc::ObjectPool> pool;
};

TEST_F(Pools, HandOutTheOldestAndGrowByThirtyWhenDry) {
    const auto first = Take();
    pool->AddToPool(0, *first);
    // With objects A and B, returning A puts it behind B, so B comes out next and A after it.
    EXPECT_NE(Take(), first);
    EXPECT_EQ(Take(), first);
    EXPECT_EQ(Queued(), 0);
    // The queue is dry here, so thirty objects are added and one of them is handed out at once,
    // which leaves 29.
    Take();
    EXPECT_EQ(Queued(), 29);
}

TEST_F(Pools, PlaceLocallyTurnInTheWorldAndResetTheScale) {
    const auto used = Take();
    // Empties the queue, so the object returned below is the one that the next request must hand
    // out.
    Take();
    used->GetTransform().SetLocalScale(engine::Vec3(0.0f));
    pool->AddToPool(0, *used);

    engine::Transform& parent =
        runtime.Spawn(R"({"Position": [5, 0, 0], "Rotation": [0, 90, 0], "Scale": 2})")
            ->GetTransform();
    const engine::Transform& taken =
        pool->GetPooledObject(0, {0, 0, 1}, engine::kNoRotation, &parent)->GetTransform();
    // The parent's quarter turn maps local z to world x and its scale doubles it: 5 + 2 * 1 = 7.
    // The rotation is meant in world space, so the object still faces forward, and the zero scale
    // it was returned with is back at one.
    EXPECT_THAT(taken.Position(), IsNear({7, 0, 0}));
    EXPECT_THAT(taken.Forward(), IsNear(engine::kForward));
    EXPECT_THAT(taken.LocalScale(), IsNear({1, 1, 1}));
}

TEST_F(Pools, RefuseUnknownTypes) {
    const auto object = Take();
    // The pool has one type, index 0, so these are the indices just past the end and just below
    // the start.
    for (const int type : {1, -1}) {
        EXPECT_FALSE(Take(type));
        pool->IncreasePool(type, 5);
        pool->AddToPool(type, *object);
        // One message is expected for the three refused calls together. Taking the errors also
        // clears the way for the next index.
        EXPECT_THAT(
            runtime.TakeErrors(),
            ElementsAre("There is no object type in pool with index: " + std::to_string(type)));
        // A refused return must not put the object away.
        EXPECT_TRUE(object->ActiveSelf());
    }
}

TEST_F(Behaviours, DelayedCallsSurviveASceneLoadAndKeepTheirKindOfTime) {
    std::vector<std::string> calls;
    const auto note = [&](const std::string& name) { calls.push_back(name); };
    // A delay of zero drops the call instead of making it at once, so this name must not turn up.
    DelayHandler::WaitAndInvoke(note, std::string("never"), 0.0f, false);
    DelayHandler::WaitAndInvoke(note, std::string("game"), 0.25f, false);
    DelayHandler::WaitAndInvoke(note, std::string("real"), 0.5f, true);
    runtime.WriteAsset("Empty", "{}");
    runtime.LoadScene("Empty");

    // While game time stands still, 0.6 s pass and the 0.5 s call on real time fires. The 0.25 s
    // call on game time has to wait until the scale is one again, so the shorter delay comes
    // second.
    engine::Time::SetScale(0.0f);
    runtime.Advance(0.6f);
    engine::Time::SetScale(1.0f);
    runtime.Advance(1.0f);
    EXPECT_THAT(calls, ElementsAre("real", "game"));
}

TEST_F(Behaviours, TheInputManagerReportsTheDragOfTheLastFrame) {
    const auto input =
        runtime
            .Spawn(R"({"Components": {"RectTransform": {}, "Canvas": {}}, "Children": [
        {"Components": {"RectTransform": {"Anchors": "Stretch"}, "UnVisibleGraphic": {}, "InputManager": {}}}
    ]})")
            ->GetComponentInChildren<Input::InputManager>();
    pointer.Press();
    pointer.Drag({250, -50});
    // A drag of 50 pixels gives half a unit, while 250 pixels are cut to one.
    EXPECT_EQ(input->Input(), Vec2(1.0f, -0.5f));
    // A frame without movement clears the value, even though the pointer is still down.
    runtime.Step();
    EXPECT_EQ(input->Input(), Vec2(0.0f));
    pointer.Drag({50, 0});
    pointer.Release();
    EXPECT_EQ(input->Input(), Vec2(0.0f));
}

TEST_F(Behaviours, ADragIsPublishedAsASwerve) {
    using States = Vantrel::TouchEvents::TouchStates;
    runtime.Spawn(R"({"Components": {"PlayerSwerve": {"speedMultiplier": 2}}})");
    runtime.Step();
    std::string heard;
    engine::CompositeDisposable listening;
    KorMessageBus::OnEvent<States::OnSwerveStart>()
        .Subscribe([&] { heard += "("; })
        .AddTo(listening);
    KorMessageBus::OnEvent<States::OnSwerveEnd>().Subscribe([&] { heard += ")"; }).AddTo(listening);
    KorMessageBus::OnEvent<States::OnSwerve>()
        .Subscribe(
            [&](const States::OnSwerve& swerve) { heard += fmt::format(" {} ", swerve.vector2.x); })
        .AddTo(listening);
    pointer.Press();
    pointer.Drag({30, 0});
    pointer.Release();
    // The press gives the start and a swerve of zero, the drag gives 30 * 2 = 60, and the release
    // gives the end. The double space comes from the padding around each number.
    EXPECT_EQ(heard, "( 0  60 )");
}

TEST_F(Behaviours, ADistantObjectIsSwappedOnceAtTheFirstCheckWithinReach) {
    const auto lod =
        runtime
            .Spawn(R"({"Position": [0, 0, 50], "Children": [{"Name": "Near"}, {"Name": "Far"}],
        "Components": {"LODObject": {"DistanceToShow": 20, "NearObject": "Near", "FarObject": "Far"}}})")
            ->GetComponent<LODObject>();
    engine::Transform& camera = runtime.Spawn(R"({"Components": {"Camera": {}}})")->GetTransform();
    const struct {
        float CameraZ, Seconds;
        bool IsNear;
    } steps[] = {{0, 0.35f, false}, {30, 0.2f, false}, {30, 0.1f, true}, {0, 1.0f, true}};
    // The camera comes within reach after 0.35 s, but nothing has changed by 0.55 s because no
    // check has fallen in between. The check before 0.65 s sees a distance of 50 - 30 = 20, which
    // already counts as near. Moving the camera away again does not undo the swap.
    for (const auto& [z, seconds, isNear] : steps) {
        camera.SetPosition({0, 0, z});
        runtime.Advance(seconds);
        EXPECT_EQ(lod->NearObject->GetSceneObject().ActiveSelf(), isNear) << seconds;
        EXPECT_EQ(lod->FarObject->GetSceneObject().ActiveSelf(), !isNear) << seconds;
    }
}

TEST_F(Behaviours, TheDebugFlagFailsTheLevelOnce) {
    int failures = 0;
    const auto listening =
        KorMessageBus::OnEvent<TavLevelEvents::OnFail>().Subscribe([&] { ++failures; });
    const auto debug = runtime.Add<Pellora::Test>();
    runtime.Step(3);
    EXPECT_EQ(failures, 0);
    debug->SettingValue = true;
    // Three steps rather than one, so that a flag acted on in every frame would be counted three
    // times.
    runtime.Step(3);
    EXPECT_EQ(failures, 1);
}

TEST_F(Behaviours, APictureIsNumberedBackAndForthAndItsGridFollowsTheNumbers) {
    // With two rows of two cells, numbering back and forth runs through the second row from its
    // far end, giving 0, 1, 3, 2. Returning to the head starts each row at the same side.
    for (const auto& [isReturnToHead, order] :
         {std::pair{false, std::vector{0, 1, 3, 2}}, {true, std::vector{0, 1, 2, 3}}}) {
        const auto picture = runtime.Spawn(R"({"Children": [{"Children": [
            {"Components": {"MeshRenderer": {}, "BeadGridItem": {}}, "Repeat": {"Count": 4, "Step": [1, 0, 0]}}
        ]}]})");
        const auto& cells = picture->GetTransform().Child(0).Children();
        Misc::CubeImageCreator creator;
        creator.isReturnToHead = isReturnToHead;
        creator.rows = {{{.Object = cells[0]}, {.Object = cells[1]}},
                        {{.Object = cells[2]}, {.Object = cells[3]}}};
        // Comes before the grid is added below, since the grid's items are expected in the order
        // of these numbers.
        creator.CalculateCubeIndexes();

        std::vector<int> xs;
        // The cells stand at x = 0 to 3 in the order they were spawned, so each x tells which cell
        // holds that place in the grid.
        for (const auto& item : picture->AddComponent<GridSystem::BeadGrid>()->Items) {
            xs.push_back(static_cast<int>(item->Position().x));
        }
        EXPECT_EQ(xs, order);
    }
}

TEST_F(Behaviours, ThePictureToolMatchesColoursExactlyOrByBrightnessAndLeavesARunningGame) {
    engine::Material red;
    engine::Material dark;
    engine::Material light;
    red.Color = engine::kRed;
    Misc::CubeImageCreator creator;
    creator.materials = {&red};
    // A red channel of 0.9999 still counts as the same colour, while a colour without a material
    // gives nothing.
    EXPECT_EQ(creator.IsSameColor({0.9999f, 0, 0}), &red);
    EXPECT_FALSE(creator.IsSameColor(engine::kBlue));

    // Once target materials are set, the numbers beside them decide: red goes to the entry at 0.5
    // and white to the one at 2.5, though neither material was given that colour.
    creator.targetMaterials.emplace();
    creator.targetMaterialsDic = {{&dark, 0.5f}, {&light, 2.5f}};
    EXPECT_EQ(creator.IsSameColor(engine::kRed), &dark);
    EXPECT_EQ(creator.IsSameColor(engine::kWhite), &light);

    // In a running game the component is already gone when the spawn returns, so looking it up
    // finds nothing.
    EXPECT_FALSE(runtime.Spawn(R"({"Components": {"CubeImageCreator": {}}})")
                     ->GetComponent<Misc::CubeImageCreator>());
}

}  // namespace
}  // namespace Korvane::Pellora
