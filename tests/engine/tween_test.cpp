/*
 * Runs tweens in a test runtime, advances it by whole steps and compares transforms and callback
 * traces with values worked out by hand. The expected numbers rest on 60 steps to the second, so a
 * tween of 0.1 seconds ends on step 6. Completion callbacks add letters to one string of the
 * fixture, and a single comparison then shows which of them ran, how often and in what order. The
 * easing curves are pure functions and are checked without a runtime.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/tween/tweens.h"
#include "support/matchers.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using support::IsNear;

class TweenTest : public testing::Test {
protected:
    static Transform& NewTransform() { return SceneObject::Create()->GetTransform(); }

    // The returned callback writes to this fixture, so it must not run after the test has ended.
    auto Note(char letter) {
        return [this, letter] { Notes += letter; };
    }

    // Members are initialised in the order of declaration, so the runtime is up before the
    // initialiser of Box creates a scene object. Keep App first.
    support::TestRuntime App;
    Transform& Box = NewTransform();
    std::string Notes;
};

TEST(Ease, FollowsTheStandardClosedForms) {
    // Worked out from the closed forms: with u = 1 - t, OutQuart is 1 - u^4, InBack is
    // t^2 (2.70158 t - 1.70158), and InOutBounce at 0.2 is (1 - 7.5625 (0.6 - 1.5 / 2.75)^2 - 0.75)
    // / 2.
    const struct {
        Ease Curve;
        float At02, At05, At08;
    } cases[] = {
        {Ease::Linear, 0.2f, 0.5f, 0.8f},
        {Ease::InSine, 0.0489f, 0.2929f, 0.6910f},
        {Ease::OutSine, 0.3090f, 0.7071f, 0.9511f},
        {Ease::InOutSine, 0.0955f, 0.5f, 0.9045f},
        {Ease::InQuad, 0.04f, 0.25f, 0.64f},
        {Ease::OutQuad, 0.36f, 0.75f, 0.96f},
        {Ease::InOutQuad, 0.08f, 0.5f, 0.92f},
        {Ease::OutQuart, 0.5904f, 0.9375f, 0.9984f},
        {Ease::InBack, -0.0465f, -0.0877f, 0.2942f},
        {Ease::OutBack, 0.7058f, 1.0877f, 1.0465f},
        {Ease::InOutBounce, 0.1138f, 0.5f, 0.8862f},
    };
    for (const auto& [ease, at02, at05, at08] : cases) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Evaluate(ease, 0.2f), at02, 1e-4f);
        EXPECT_NEAR(Evaluate(ease, 0.5f), at05, 1e-4f);
        EXPECT_NEAR(Evaluate(ease, 0.8f), at08, 1e-4f);
        // Just before the end a curve must already be close to 1, or the last step would show a
        // jump. InBack is the steepest there, with a slope of about 4.7, and is still only 0.0047
        // short.
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1.0f, 0.01f);
        // The ends are compared exactly, because a tween has to land on its target value and not
        // merely near it.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST_F(TweenTest, EasesOutAndEndsExactlyOnTimeEvenWhenInactive) {
    Box.GetSceneObject().SetActive(false);
    Box.SetPosition({0.3f, 0, 0});
    const Tween tween = Tweens::Move(Box, {4.3f, 0.1f, 0}, 0.2f).OnComplete(Note('a'));
    // A second callback is added to the first and does not replace it, hence "ab" at the end.
    tween.OnComplete(Note('b'));

    App.Step(6);
    // Step 6 of 12 is half the time. With no ease named the curve is OutQuad, which gives 0.75
    // there: 0.3 + 4 * 0.75 = 3.3.
    EXPECT_NEAR(Box.Position().x, 3.3f, 1e-4f);
    App.Step(5);
    EXPECT_TRUE(tween.IsActive());
    App.Step();
    EXPECT_EQ(Box.Position(), Vec3(4.3f, 0.1f, 0));
    EXPECT_FALSE(tween.IsActive());

    // The tween is over, so its handle no longer controls anything: neither call may move the box
    // or add letters.
    tween.Restart();
    tween.Complete();
    App.Step(20);
    EXPECT_EQ(Notes, "ab");
}

TEST_F(TweenTest, TakesItsStartValueAfterItsDelayAndLeavesOtherAxesAlone) {
    Tweens::MoveZ(Box, 20, 1).WithEase(Ease::Linear).WithDelay(0.5f);
    App.Step(29);
    // This is step 29 of the 30 that the delay takes. The start value is read only after the
    // delay, so the tween runs from 10 to 20 and not from 0.
    Box.SetPosition({0, 0, 10});
    App.Step(16);
    // Moving x in the middle of the tween must survive, since MoveZ writes z alone. At step 60
    // half of the second has been played, which puts z at 15.
    Box.Translate({3, 0, 0});
    App.Step(15);
    EXPECT_THAT(Box.Position(), IsNear(Vec3(3, 0, 15)));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    Tweens::MoveY(Box, 1, 0.1f);
    // The time mode is set on the sequence and holds for its member as well, so z arrives while
    // the scaled MoveY stays at 0.
    Tweens::Sequence().Append(Tweens::MoveZ(Box, 1, 0.1f)).WithTimeMode(TimeMode::Unscaled);
    App.Step(6);
    EXPECT_EQ(Box.Position(), Vec3(0, 0, 1));
}

TEST_F(TweenTest, YoyoComesBackWhetherItRunsOutOrIsCompleted) {
    Tweens::Scale(Box, 2, 0.1f).WithLoops(2, Looping::Yoyo);
    App.Step(6);
    EXPECT_THAT(Box.LocalScale(), IsNear(Vec3(2)));
    App.Step(6);
    EXPECT_EQ(Box.LocalScale(), Vec3(1));

    Tweens::ScaleY(Box, 2, 0.1f).WithLoops(2, Looping::Yoyo).OnComplete(Note('a'));
    App.Step(4);
    // Completing a yoyo with two loops ends it where the second loop would, back at the start
    // value 1 and not at the target 2.
    Tweens::Complete(Box);
    EXPECT_EQ(Box.LocalScale(), Vec3(1));
    EXPECT_EQ(Notes, "a");
}

TEST_F(TweenTest, JumpsOverTheStraightWayInItsOwnSpace) {
    Transform& parent = NewTransform();
    parent.SetPosition({0, 0, 100});
    Box.SetParent(&parent, Keep::LocalPose);
    Tweens::LocalJump(Box, {4, 2, 0}, 3, 1);
    App.Step(30);
    // Halfway along the straight line the local point is (2, 1, 0). The jump adds its full height
    // of 3 there, and the parent adds 100 to z. No ease is set, yet x is at half: a jump moves
    // evenly along its way.
    EXPECT_THAT(Box.Position(), IsNear(Vec3(2, 4, 100)));
    App.Step(30);
    // Unlike LocalJump, the target is in world space, so the parent's offset of 100 does not show
    // in the result.
    Tweens::Jump(Box, {0, 1, 0}, 3, 1).Complete();
    EXPECT_EQ(Box.Position(), Vec3(0, 1, 0));
}

TEST_F(TweenTest, RotatesTheShortWayButSpinsWithoutEnd) {
    Box.SetEulerAngles({0, 350, 0});
    Tweens::Rotate(Box, {0, 30, 0}, 1).WithEase(Ease::Linear);
    Transform& glow = NewTransform();
    Tweens::Spin(glow, kForward, -360, 2).WithEase(Ease::Linear).WithLoops(kEndlessLoops);

    App.Step(30);
    // From 350 to 30 the short way is 40 degrees through zero, so halfway is 370, which reads as
    // 10. The long way would pass 190.
    EXPECT_NEAR(Box.EulerAngles().y, 10, 0.01f);
    // Half a second of a two-second turn is a quarter of it. The next 300 steps add two and a half
    // turns, which leaves Up pointing the opposite way.
    EXPECT_THAT(glow.Up(), IsNear(kRight));
    App.Step(300);
    EXPECT_THAT(glow.Up(), IsNear(-kRight));
}

TEST_F(TweenTest, PunchSwingsBothWaysAndSettles) {
    for (const float elasticity : {1.0f, 0.0f}) {
        Tweens::PunchScale(Box, Vec3(0.5f), 0.5f, 10, elasticity).WithEase(Ease::Linear);
        App.Step(3);
        EXPECT_NEAR(Box.LocalScale().x, 1.5f, 1e-3f);
        App.Step(6);
        // The second swing goes 0.4 below the rest value at full elasticity and does not pass it
        // at all when elasticity is 0. Each round ends at exactly 1, so the next one starts from
        // the same scale.
        EXPECT_NEAR(Box.LocalScale().x, 1 - 0.4f * elasticity, 1e-3f);
        App.Step(21);
        EXPECT_EQ(Box.LocalScale(), Vec3(1));
    }
}

TEST_F(TweenTest, SequencePlaysItsMembersInTurnEachFromWhereTheLastEnded) {
    Tweens::Sequence()
        .Append(Tweens::MoveZ(Box, 10, 0.5f).OnComplete(Note('a')))
        .Join(Tweens::Scale(Box, 0, 1).OnComplete(Note('b')))
        .AppendInterval(0.5f)
        .Append(Tweens::MoveZ(Box, 20, 1).WithEase(Ease::Linear).OnComplete(Note('c')))
        .OnComplete(Note('!'));

    App.Step(30);
    EXPECT_EQ(Notes, "a");
    App.Step(60);
    EXPECT_EQ(Notes, "ab");
    EXPECT_NEAR(Box.Position().z, 10, 1e-3f);
    App.Step(30);
    EXPECT_NEAR(Box.Position().z, 15, 1e-3f);
    App.Step(30);
    EXPECT_EQ(Notes, "abc!");
}

TEST_F(TweenTest, SequenceRepeatsByLoopsOrByRestartingItself) {
    const auto blink = [&] {
        return Tweens::Sequence()
            .Append(Tweens::Scale(Box, 0, 0.1f).OnComplete(Note('0')))
            .Append(Tweens::Scale(Box, 1, 0.1f).OnComplete(Note('1')));
    };
    blink().WithLoops(2).OnComplete(Note('!'));
    App.Step(60);
    // The members report in both loops, the sequence itself only once after the last. Emptying the
    // string here gives the second half a clean trace.
    EXPECT_EQ(std::exchange(Notes, ""), "0101!");

    const Tween again = blink();
    // Restarting from within its own completion callback keeps the tween alive. A round takes 12
    // steps, so 30 steps make two and a half rounds, "01010".
    again.OnComplete([again] { again.Restart(); });
    App.Step(30);
    again.Pause();
    App.Step(30);
    EXPECT_EQ(Notes, "01010");
    again.Resume();
    App.Step(6);
    EXPECT_EQ(Notes, "010101");
}

TEST_F(TweenTest, CompleteAndKillByTargetReachIntoSequences) {
    Transform& other = NewTransform();
    Tweens::MoveZ(other, 1, 1).OnComplete(Note('o'));
    Tweens::Sequence()
        .Append(Tweens::MoveZ(Box, 5, 1).OnComplete(Note('a')))
        .Append(Tweens::MoveY(Box, 5, 1).OnComplete(Note('b')))
        .OnComplete(Note('!'));

    // Only the member that is playing is completed: z jumps to 5, while the MoveY behind it has
    // not begun and y stays 0.
    Tweens::Complete(Box);
    EXPECT_EQ(Box.Position(), Vec3(0, 0, 5));
    // Killing by target takes out the waiting MoveY, so 'b' is missing, but the sequence still
    // runs to its own end and reports '!' after the other tween.
    Tweens::Kill(Box);
    App.Step(120);
    EXPECT_EQ(Box.Position(), Vec3(0, 0, 5));
    EXPECT_EQ(Notes, "ao!");
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndTakesItsSequenceAlong) {
    Transform& doomed = NewTransform();
    const Tween single = Tweens::Move(doomed, kUp, 1).OnComplete(Note('a'));
    Tweens::Sequence()
        .Append(Tweens::Move(Box, kUp, 0.1f).OnComplete([&] {
            // The target dies in the very step in which the joined Scale would also finish, so
            // even a completion that is due must not be reported.
            DestroyImmediate(&doomed.GetSceneObject());
        }))
        .Join(Tweens::Scale(doomed, 0, 0.1f).OnComplete(Note('b')))
        .OnComplete(Note('!'));

    App.Step(6);
    EXPECT_FALSE(single.IsActive());
    App.Step(60);
    EXPECT_EQ(Notes, "");
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrow) {
    Transform& other = NewTransform();
    Tweens::MoveZ(Box, 1, 0.1f).OnComplete([&] {
        Tweens::Kill(other);
        // Starting many tweens in the middle of an update would expose a loop that holds
        // references into a growing list. They must not advance in this step either, which is why
        // y is still 0 below.
        for (int i = 0; i < 100; ++i) {
            Tweens::MoveY(Box, 1, 0.1f);
        }
        throw std::runtime_error("oops");
    });
    Tweens::MoveZ(other, 1, 0.1f).OnComplete(Note('k'));
    Tweens::Scale(Box, 2, 0.1f).OnComplete(Note('a'));

    App.Step(6);
    // 'k' is missing because its tween was killed earlier in the same step, and 'a' is there
    // because an exception in one callback does not stop the tweens after it.
    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(Box.Position(), Vec3(0, 0, 1));
    EXPECT_THAT(App.TakeErrors(), testing::ElementsAre(testing::HasSubstr("oops")));
    App.Step(6);
    EXPECT_EQ(Box.Position(), Vec3(0, 1, 1));
}

TEST_F(TweenTest, RefusesMembersThatItCouldNotPlay) {
    const Tween member = Tweens::Scale(Box, 2, 1);
    const Tween sequence = Tweens::Sequence().Append(member);
    // A tween can belong to one sequence only, and a sequence cannot contain itself.
    EXPECT_THROW(sequence.Append(member), ArgumentError);
    EXPECT_THROW(sequence.Append(sequence), ArgumentError);
    // Nothing could follow an endless member, since its end would never come.
    EXPECT_THROW(sequence.Join(Tweens::Scale(Box, 2, 1).WithLoops(kEndlessLoops)), ArgumentError);
    EXPECT_THROW(member.Append(Tweens::Scale(Box, 2, 1)), ArgumentError);
}

}  // namespace
}  // namespace engine
