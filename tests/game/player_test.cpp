/*
 * Checks how the character runs, strafes, is pushed back, animates and shoots, and how the camera
 * follows it. Each test opens the emptied game, starts or ends the run through the message bus or
 * the pointer, lets frames pass, and then reads positions, states, damage numbers or the bullet
 * pool. The two suite names are aliases of one fixture class, so they differ in the test report
 * but not in setup.
 */
#include "arena.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "game/misc/camera_controller.h"
#include "game/obstacles/destructible_stone.h"
#include "game/obstacles/obstacle_base.h"
#include "game/player/player_data_controller.h"
#include "game/player/player_movement_controller.h"
#include "sdk/sdks.h"

namespace Korvane::Pellora {
namespace {

using Misc::PoolManager;
using Player::PlayerDataController;
using Player::PlayerMovementController;
using support::IsNear;

using Movement = Arena;
using Shooting = Arena;

TEST_F(Movement, RunsFromTheStartToTheSuccessAndFollowsTheDragWithinTheStrip) {
    Open();
    The<PlayerMovementController>().StrafeSpeed = 0.6f;
    // Nothing has been pressed yet, so half a second must pass without any movement.
    runtime.Advance(0.5f);
    EXPECT_THAT(Character().Position(), IsNear({0, 0, 0}));

    pointer.Press({200, 960});
    pointer.Drag({100, 0}, 4);
    runtime.Step(10);
    EXPECT_NEAR(Character().Position().x, 1.0f, 1e-3f) << "a pointer held still steers";

    pointer.Release();
    // The pointer lands 700 pixels from where it was lifted. That gap must not count as a drag.
    pointer.Press({1000, 960});
    EXPECT_NEAR(Character().Position().x, 1.0f, 1e-3f) << "a new press steers";
    // At 100 pixels a unit this would lead from 1 to -8, so the strip's edge at -3 has to stop it.
    pointer.Drag({-900, 0}, 3);

    const float z = Character().Position().z;
    runtime.Advance(1.0f);
    Win();
    // Neither this drag nor its thirty frames may move the character after the success, so z holds
    // just the one second of running before it.
    pointer.Drag({500, 0}, 30);
    EXPECT_THAT(Character().Position(), IsNear({-kHalfWidth, 0, z + kRunSpeed}, 0.01f));
}

TEST_F(Movement, ResumesAfterTheLastPushUnlessTheRunIsOver) {
    Open();
    Start();
    The<PlayerMovementController>().PushPlayerBack(5.0f);
    runtime.Advance(0.3f);
    const float z = Character().Position().z;
    The<PlayerMovementController>().PushPlayerBack(2.0f);
    runtime.Advance(0.4f);
    // This is 0.7 s after the first push but 0.4 s after the second. The character still stands,
    // so the wait is counted from the later push.
    EXPECT_FALSE(The<PlayerMovementController>().canMove);
    ASSERT_TRUE(runtime.StepUntil([] { return The<PlayerMovementController>().canMove; }, 0.2f));
    // The second push starts from wherever the first had got to and replaces what was left of it.
    EXPECT_NEAR(Character().Position().z, z - 2.0f, 1e-3f);

    // The unary plus turns the lambda into a plain function pointer, the same type as `&Win`, as a
    // braced list needs one type for its elements.
    for (const auto end : {+[] { CurrentLevel().IsFinishReached = true; }, &Win}) {
        Open();
        Start();
        The<PlayerMovementController>().PushPlayerBack(2.0f);
        end();
        runtime.Advance(1.0f);
        // The push itself is still carried out, but running on afterwards would have raised z
        // above -2.
        EXPECT_NEAR(Character().Position().z, -2.0f, 1e-3f);
    }
}

TEST_F(Movement, IsAnimatedByWhatItMeetsUntilTheSuccess) {
    Open();
    const auto stateSoon = [&] {
        runtime.Step(4);
        return Character().GetComponent<engine::Animator>()->CurrentState();
    };
    RunInto(*Put<Core::Obstacle::ObstacleBase>("Track/Spikes"));
    EXPECT_EQ(stateSoon(), "Obstacle");
    runtime.Advance(1.0f);
    MoveCharacterTo({0, 0, kFinishZ});
    EXPECT_EQ(stateSoon(), "FinishRun");
    Win();
    // Back to where the spikes were put: after the success, this must not change the animation.
    MoveCharacterTo({0, 0, kTargetZ});
    EXPECT_EQ(stateSoon(), "Finish");
}

TEST_F(Movement, IsFollowedByTheCameraWhichOnlyEasesSideways) {
    Open();
    CameraController& rig = The<CameraController>();
    // The sideways step is a share of the gap, speed times frame time: 6 / 60 = 0.1 of 2 units
    // gives 0.2. At 600 the share would be 10 and is held at one, so the camera arrives without
    // overshooting. Height and depth are taken over at once.
    for (const auto& [speed, x] : {std::pair{6.0f, 0.2f}, {600.0f, 2.0f}}) {
        rig.Speed = speed;
        MoveCharacterTo({2, 1, 30});
        EXPECT_THAT(rig.GetTransform().Position(), IsNear({x, 1, 30}));
    }
    Win();
    EXPECT_FALSE(rig.DollyCamera->Enabled());
    EXPECT_TRUE(rig.FinishCamera->Enabled());
}

TEST_F(Shooting, FiresEveryTwoDelaysFromTheStartToTheSuccess) {
    Open();
    Start();
    // A second start must not set off a second series of shots.
    Start();
    std::vector<int> shotFrames;
    for (int frame = 1, inFlight = 0; frame <= 65; ++frame) {
        runtime.Step();
        // Notes the frame once for each new bullet, so two in one frame would show up twice.
        // Counting this way works because a flight lasts 1 s: the bullet of frame 12 is still out
        // at frame 65.
        for (; inFlight < InUse(PoolManager::kBullet); ++inFlight) {
            shotFrames.push_back(frame);
        }
    }
    // The delay of 0.2 s is 12 frames: the first shot comes after one delay, the others two delays
    // apart.
    EXPECT_THAT(shotFrames, testing::ElementsAre(12, 36, 60));

    Win();
    runtime.Advance(kRange + 0.1f);
    EXPECT_EQ(InUse(PoolManager::kBullet), 0);
}

TEST_F(Shooting, TakesItsNumbersFromUpgradesAndFromTheGatesOfThisLevel) {
    Open({{"data_upgrade_damage", 3}});
    // Each level above the first adds half a point: 1 + 2 * 0.5 = 2.
    EXPECT_FLOAT_EQ(PlayerDataController::GetDamage(), 2.0f);
    PlayerDataController::IncreaseRange(5.0f);
    PlayerDataController::IncreaseFireRate(5.0f);
    // Gate values are scaled down: 5 adds 0.5 to the range and takes 0.05 off the delay, which
    // cannot fall below 0.04.
    EXPECT_FLOAT_EQ(PlayerDataController::GetRange(), 1.5f);
    EXPECT_FLOAT_EQ(PlayerDataController::GetFireRate(), 0.15f);
    PlayerDataController::IncreaseFireRate(1000.0f);
    EXPECT_FLOAT_EQ(PlayerDataController::GetFireRate(), 0.04f);

    // A reload drops what the gates gave.
    Open();
    Start();
    EXPECT_FLOAT_EQ(PlayerDataController::GetRange(), kRange);
    EXPECT_FLOAT_EQ(PlayerDataController::GetFireRate(), kFireDelay);
}

/// Answers only when told to.
class SlowRemoteConfig : public sdk::RemoteConfigSdk {
public:
    engine::Task<> InitializeAsync() override { co_return; }
    bool IsSignedIn() const override { return true; }
    engine::Task<> SignInAnonymouslyAsync() override { co_return; }
    void FetchConfigs(const std::string& /*user*/, const std::string& /*app*/) override {}
    float GetFloat(std::string_view key, float defaultValue) const override {
        return key == "DamageUpgradeMultiplier" ? 4.0f : defaultValue;
    }
};

TEST_F(Shooting, DealsPlainDamageUntilTheRemoteMultiplierArrives) {
    sdk::Attach(std::make_unique<SlowRemoteConfig>());
    Open({{"data_upgrade_damage", 3}});
    // Reloads the scene while the answer is still due, so the multiplier must also reach a level
    // opened in the meantime.
    Open();
    EXPECT_FLOAT_EQ(PlayerDataController::GetDamage(), 1.0f);
    sdk::RemoteConfig().FetchCompleted.Emit({sdk::ConfigStatus::Success});
    runtime.Step(2);
    // Level 3 is two above the first: 1 + 2 * 4 = 9.
    EXPECT_FLOAT_EQ(PlayerDataController::GetDamage(), 9.0f);
}

TEST_F(Shooting, ABulletHurtsOneThingAndFliesItsFullRangeWhenReused) {
    using Core::Obstacle::DestructibleStone;
    Open();
    const auto first = Put<DestructibleStone>("Track/Stone", R"("health": 10)");
    const auto second = Put<DestructibleStone>("Track/Stone", R"("health": 10)");
    const auto bullet = Shoot(*first, 3.0f);
    // Both stones stand in the same place, yet just one of them may lose 3 of the 20 points.
    EXPECT_FLOAT_EQ(first->health + second->health, 17.0f);
    ASSERT_EQ(InUse(PoolManager::kBullet), 0);

    // Half a flight passes before the reuse. A timer left over from the first flight would then
    // end the second one halfway.
    runtime.Advance(kRange / 2.0f);
    auto& queue = Pool().pools[PoolManager::kBullet].pooledObjects;
    // A returned bullet waits at the back of the queue. Swapping it to the front makes the pool
    // hand out the same one again.
    std::swap(queue.front(), queue.back());
    ASSERT_EQ(Singleton::Instance()->PoolManager()->GetBulletObject({{0, 1, 10}}), bullet);
    bullet->Shoot(engine::kNoRotation);
    ASSERT_TRUE(runtime.StepUntil([&] { return bullet->IsUsed; }));
    // Expected at 10 + 1 * 30 = 40, short of the stones at 60. The tolerance is a little more than
    // the half unit covered in one frame.
    EXPECT_NEAR(bullet->GetTransform().Position().z, 10.0f + kRange * kBulletSpeed, 0.6f);

    // Putting away a bullet that is already back must not queue it twice.
    bullet->Disable();
    runtime.Advance(1.0f);
    ExpectPoolIsWhole();
}

}  // namespace
}  // namespace Korvane::Pellora
