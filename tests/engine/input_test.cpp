/*
 * Checks how queued input turns into the state that a frame sees. Each test queues raw events,
 * steps the runtime, and then reads the button, the keys, the touches or the finger signals. The
 * queue may hold more than one frame can show, so the tests pin down what is spread over frames,
 * what is merged and what is dropped.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/pointer.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    /// Runs frames, and spells the primary button in each: pressed, held, released or up.
    std::string ButtonOver(int frames) {
        std::string states;
        for (int frame = 0; frame < frames; ++frame) {
            Runtime.Step();
            const char whileDown = Input::WasPressed() ? 'P' : 'H';
            const char whileUp = Input::WasReleased() ? 'R' : '-';
            // Held is looked at first, so a frame's letter is P or H while the button is down, and
            // R or - only once it is up.
            states += Input::IsHeld() ? whileDown : whileUp;
        }
        return states;
    }

    support::TestRuntime Runtime;
};

TEST_F(InputTest, TapsWithinOneFrameAreEachSeen) {
    // All four changes are queued before any frame runs. Each takes a frame of its own, since a
    // press and release in the same frame would cancel out and the tap would be lost.
    for (const bool isDown : {true, false, true, false}) {
        Input::QueuePointerButton(PointerButton::Primary, isDown);
    }
    EXPECT_EQ(ButtonOver(5), "PRPR-");

    Input::QueueKey(Key::Space, true);
    Input::QueueKey(Key::Space, false);
    Runtime.Step();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    Runtime.Step();
    EXPECT_TRUE(Input::WasReleased(Key::Space) && !Input::IsHeld(Key::Space));
}

TEST_F(InputTest, TheMouseIsATouchThatBeginsWhereItWasPressed) {
    Input::QueuePointerMove({10, 20});
    Runtime.Step();
    EXPECT_TRUE(Input::Touches().empty());

    // The press comes before the moves, so the touch must begin at 10, 20. The two moves then
    // merge into one frame, whose delta of 5, 4 is measured from the beginning and not from 12,
    // 20.
    Input::QueuePointerButton(PointerButton::Primary, true);
    Input::QueuePointerMove({12, 20});
    Input::QueuePointerMove({15, 24});
    const std::tuple<TouchPhase, Vec2, Vec2> frames[] = {
        {TouchPhase::Began, {10, 20}, {0, 0}},
        {TouchPhase::Moved, {15, 24}, {5, 4}},
        {TouchPhase::Stationary, {15, 24}, {0, 0}},
    };
    for (const auto& expected : frames) {
        Runtime.Step();
        // Stops the test here on failure, because the next line reads the first element.
        ASSERT_EQ(Input::Touches().size(), 1U);
        const Touch& touch = Input::Touches()[0];
        EXPECT_EQ(std::tuple(touch.Phase, touch.Position, touch.Delta), expected);
        EXPECT_EQ(Input::PointerPosition(), touch.Position);
    }
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    // The first finger has the higher number, so the order of arrival must decide and not the id.
    Input::QueueTouch(70, TouchPhase::Began, {100, 100});
    Input::QueueTouch(30, TouchPhase::Began, {900, 900});
    EXPECT_EQ(ButtonOver(2), "PH");
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));

    Input::QueueTouch(70, TouchPhase::Ended, {100, 100});
    Input::QueueTouch(30, TouchPhase::Moved, {800, 900});
    Input::QueueTouch(71, TouchPhase::Began, {200, 200});
    // Finger 71 lands in the same batch in which 70 lifts, yet its press shows a frame later, so
    // the release is seen between them. Finger 30 is still down but does not take over the
    // pointer.
    EXPECT_EQ(ButtonOver(2), "RP");
    EXPECT_EQ(Input::PointerPosition(), Vec2(200, 200));
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[1].Position, Vec2(800, 900));
}

TEST_F(InputTest, FingerNotificationsFollowADrag) {
    std::vector<std::string> heard;
    const auto listen = [&](const Signal<const Touch&>& signal, const char* name) {
        return signal.Subscribe([&heard, name](const Touch& touch) {
            heard.push_back(fmt::format("{} {}", name, static_cast<int>(touch.Delta.x)));
        });
    };
    // Naming the array keeps the subscriptions alive until the test ends. As temporaries they
    // would be destroyed before the drag.
    const Subscription subscriptions[] = {listen(Input::FingerDown(), "down"),
                                          listen(Input::FingerUpdated(), "update"),
                                          listen(Input::FingerUp(), "up")};
    support::Pointer pointer(Runtime);
    pointer.Press();
    pointer.Drag({30, 0});
    pointer.Release();
    Runtime.Step();
    EXPECT_THAT(heard, ElementsAre("down 0", "update 0", "update 30", "up 0"));
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    Input::QueueKey(Key::LeftControl, true);
    Input::QueuePointerButton(PointerButton::Primary, true);
    Input::QueueReleaseAll();
    // The press is still seen for one frame before the release. The touch stays listed in its last
    // frame, as canceled and not ended, so that a lost focus can be told from a lifted finger.
    EXPECT_EQ(ButtonOver(2), "PR");
    EXPECT_EQ(Input::Touches()[0].Phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::IsHeld(Key::LeftControl));
}

}  // namespace
}  // namespace engine
