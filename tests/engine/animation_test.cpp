/*
 * Checks keyframe sampling, the state-driven animator and the direct clip player by the pose of a
 * single animated child. Clips hold offsets from the pose at rest, so most tests read the child's
 * lift above its resting height. The fixture writes the clips before it spawns the object whose
 * states refer to them. Tests then set triggers or floats, advance the runtime and compare the
 * pose with values worked out from clip time and fade weight.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Animation : public testing::Test {
protected:
    Animation() {
        // Rise climbs evenly by 6 in one second, Low holds 4 below rest, and Spin turns once a
        // second at three times the size. Their plain numbers make blends easy to work out by
        // hand.
        runtime.WriteAsset("Rise", R"({"Type": "AnimationClip", "Tracks":
            {"Arm": {"Position": [[0, 0], [1, [0, 6, 0]]], "Between": "Linear"}}})");
        runtime.WriteAsset("Low", R"({"Type": "AnimationClip", "Tracks":
            {"Arm": {"Position": [[0, [0, -4, 0]], [1, [0, -4, 0]]]}}})");
        runtime.WriteAsset("Spin", R"({"Type": "AnimationClip", "Loop": true, "Tracks":
            {"Arm": {"Rotation": [[0, 0], [1, [0, 360, 0]]], "Scale": [[0, 3]]}}})");
        const auto object = runtime.Spawn(R"({
            "Components": {"Animator": {"Machine": {"Default": "Idle", "Floats": ["Pace"], "States": {
                "Idle": {"Clip": "Spin", "Fade": 0.5},
                "Jump": {"Clip": "Rise", "Fade": 0, "Next": "Idle"},
                "Duck": {"Clip": "Low", "Fade": 0.5},
                "Move": {"Fade": 0, "MixBy": "Pace",
                         "Mix": [{"Clip": "Low", "Threshold": 1}, {"Clip": "Rise", "Threshold": 3}]}
            }}}},
            "Children": [{"Name": "Arm", "Position": [0, 10, 0], "Scale": 2}]})");
        animator = object->GetComponent<Animator>();
        arm = object->GetTransform().Find("Arm");
    }

    // The child rests at a height of 10, so zero means that no clip moves it.
    float Lift() const { return arm->LocalPosition().y - 10.0f; }

    support::TestRuntime runtime;
    Ref<Animator> animator;
    Ref<Transform> arm;
};

TEST(AnimationTrack, PassesSmoothlyThroughItsKeysAndNeverOvershoots) {
    AnimationTrack track;
    track.Position.Keys = {{0, Vec3(0)}, {1, Vec3(1)}, {2, Vec3(9)}, {3, Vec3(9)}, {4, Vec3(0)}};
    const auto at = [&](float time) { return track.Sample(time, false).Position.x; };

    for (const auto& [time, value] : track.Position.Keys) {
        EXPECT_FLOAT_EQ(at(time), value.x);
        // The steps just before and after a key must be nearly equal, which means that the curve
        // has no kink there.
        EXPECT_NEAR(at(time + 0.01f) - at(time), at(time) - at(time - 0.01f), 0.005f) << time;
    }
    EXPECT_GT(at(1.01f) - at(1.0f), 0.01f) << "It must not halt at a key on its way";
    // Between two equal keys the value stays put; a curve that overshot would rise above 9 here.
    EXPECT_FLOAT_EQ(at(2.5f), 9.0f);
}

TEST_F(Animation, LoopsFromThePoseAtRestAndLeavesWhatHasNoKeysAlone) {
    // Spin has no position keys, so a position set from outside must survive. Its scale multiplies
    // the one at rest: 2 * 3 = 6.
    arm->SetLocalPosition({7, 7, 7});
    runtime.Advance(1.25f);
    // The clip lasts one second, so 1.25 seconds are a quarter turn into the second round.
    EXPECT_NEAR(arm->LocalEulerAngles().y, 90.0f, 0.1f);
    EXPECT_EQ(arm->LocalScale(), Vec3(6));
    EXPECT_EQ(arm->LocalPosition(), Vec3(7));
}

TEST_F(Animation, ATriggerPlaysItsStateWhichThenFadesIntoTheNext) {
    animator->SetTrigger(Animator::HashOf("Jump"));
    runtime.Advance(0.5f);
    EXPECT_NEAR(Lift(), 3.0f, 0.01f);
    // Rise has no scale keys, so the scale returns to rest instead of keeping what Spin had set.
    EXPECT_EQ(arm->LocalScale(), Vec3(2));

    runtime.Advance(0.75f);
    // Rise ended after one second, and Idle counts as current from the start of its fade. At 0.25
    // of 0.5 seconds, half of the lift of 6 is left.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_NEAR(Lift(), 3.0f, 0.25f);
    runtime.Advance(0.5f);
    EXPECT_EQ(Lift(), 0.0f);
}

TEST_F(Animation, AnInterruptedFadeDoesNotJumpAndNoSpeedFreezes) {
    animator->SetTrigger("Duck");
    runtime.Advance(0.25f);
    EXPECT_NEAR(Lift(), -2.0f, 0.01f);
    animator->SetTrigger("Idle");
    runtime.Step();
    // The new fade starts from the blended pose at -2, not from -4 or 0. It lasts 30 frames, and
    // the first takes off a thirtieth, leaving about -1.93.
    EXPECT_NEAR(Lift(), -1.93f, 0.01f);

    animator->Speed = 0.0f;
    runtime.Advance(1.0f);
    EXPECT_NEAR(Lift(), -1.93f, 0.01f);
}

TEST_F(Animation, RebindingRestoresTheRestOnceAndThenLetsOthersMoveTheObjects) {
    animator->SetTrigger("Jump");
    runtime.Advance(0.5f);
    animator->SetTrigger("Duck");
    // Rebinding also drops the trigger that was set but not yet used.
    animator->Rebind();
    animator->SetEnabled(false);
    EXPECT_EQ(Lift(), 0.0f);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->IsTriggerSet("Duck"));

    arm->SetLocalPosition({0, 30, 0});
    // The pose was already restored, so a second rebinding must leave the position set by others
    // alone: 30 - 10 = 20.
    animator->Rebind();
    animator->SetTrigger("Duck");
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Duck");
    // A disabled animator moves nothing, but it keeps the triggers that were set.
    runtime.Advance(1.0f);
    EXPECT_EQ(Lift(), 20.0f);

    animator->SetEnabled(true);
    runtime.Advance(0.5f);
    // Jump plays from the original height at rest, not from the 30 set in between.
    EXPECT_NEAR(Lift(), 3.0f, 0.01f);
}

TEST_F(Animation, AFloatBlendsTheClipsOfAMix) {
    animator->SetTrigger("Move");
    // After two seconds Rise has reached its end and holds 6, so only the float changes the
    // result.
    runtime.Advance(2.0f);
    // Values outside the thresholds 1 and 3 use the nearest clip alone. At 1.5 Rise has a weight
    // of 0.25: -4 * 0.75 + 6 * 0.25 = -1.5.
    const std::pair<float, float> cases[] = {{0, -4}, {1, -4}, {1.5f, -1.5f}, {3, 6}, {9, 6}};
    for (const auto& [pace, lift] : cases) {
        animator->SetFloat("Pace", pace);
        runtime.Step();
        EXPECT_NEAR(Lift(), lift, 1e-4f) << pace;
    }
}

TEST_F(Animation, AClipPlayerFadesAtAFixedSpeedAndResumesWhatStillPlays) {
    // Otherwise the animator would move the same child as the player.
    animator->SetEnabled(false);
    const auto player = animator->GetSceneObject().AddComponent<ClipPlayer>();
    const auto rise = Assets::Load<AnimationClip>("Rise");
    const auto low = Assets::Load<AnimationClip>("Low");

    const auto rising = player->Play(rise);
    rising->Speed = 0.5f;
    player->Play(low, 1.0f);
    runtime.Advance(0.25f);
    // Rise is still fading out, so it is taken up again with its progress and speed instead of
    // starting anew.
    EXPECT_EQ(player->Play(rise, 1.0f), rising);
    runtime.Advance(0.3f);
    // Low had reached a weight of 0.25 and loses 1 a second, so 0.3 seconds are enough to end it.
    EXPECT_FALSE(player->IsPlaying(low));
    // Rise ran for 0.55 seconds in all at half speed, without a restart.
    EXPECT_NEAR(Lift(), 6.0f * 0.55f * 0.5f, 0.01f);

    player->Stop();
    EXPECT_EQ(Lift(), 0.0f);
    // Stopping forgets the clip, so playing it again begins at zero.
    EXPECT_EQ(player->Play(rise)->Progress, 0.0f);
}

TEST_F(Animation, NamesWhatIsMissing) {
    animator->SetTrigger("Fly");
    // Jump is a state but not a declared float, so its name does not help here.
    animator->SetFloat("Jump", 1.0f);
    EXPECT_THAT(runtime.TakeWarnings(), ElementsAre(HasSubstr("Fly"), HasSubstr("Jump")));

    runtime.Add<ClipPlayer>()->Play(Assets::Load<AnimationClip>("Rise"));
    // Three frames pass, yet the missing child is reported once and not in each frame.
    runtime.Step(3);
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(AllOf(HasSubstr("Rise"), HasSubstr("Arm"))));

    for (const std::string state : {R"("Clip": "Absent")", R"("Next": "Absent")",
                                    R"("Mix": [{"Clip": "Low"}], "MixBy": "Absent")"}) {
        // Three letters of the first key give each broken machine its own path: BadCli, BadNex and
        // BadMix.
        const std::string path = "Bad" + state.substr(1, 3);
        runtime.WriteAsset(path,
                           R"({"Type": "AnimationMachine", "States": {"A": {)" + state + "}}}");
        EXPECT_FALSE(Assets::Load<AnimationMachine>(path));
        EXPECT_THAT(runtime.TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr("Absent"))));
    }
}

}  // namespace
}  // namespace engine
