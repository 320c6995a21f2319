/*
 * Drives signals, observable values, timers, routines and tasks with a runtime whose frames are
 * stepped by hand, so that tests can name the exact frame on which something happens. The expected
 * numbers rest on 60 frames to the second. Callbacks and coroutines write into local strings and
 * vectors, which are compared at the end. The last test brings in a real worker thread, which
 * hands its results back through the main dispatcher.
 */
#include <latch>

#include <gmock/gmock.h>

#include "engine/async/dispatcher.h"
#include "engine/async/routine.h"
#include "engine/reactive/observable_value.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Owner : Component {};

// Notes the frame before waiting, so the first entry shows when the routine began. It has no end
// of its own and must be stopped from outside; the vector is borrowed and has to outlive it.
Routine Tick(std::vector<std::int64_t>* frames, float seconds) {
    while (true) {
        frames->push_back(Time::FrameCount());
        co_await Delay(seconds);
    }
}

// When the token is cancelled the wait throws, so 21 is not returned and the error passes to
// whoever awaits the task.
Task<int> AnswerAfter(float seconds, CancellationToken token) {
    co_await Delay(seconds, std::move(token));
    co_return 21;
}

// The coroutine keeps its own copy of held for as long as its frame exists, which makes the
// pointer's use count a measure of how many frames are alive.
Task<int> Doubled(Task<int> answer, [[maybe_unused]] std::shared_ptr<int> held) {
    co_return 2 * co_await answer;
}

TEST(Signal, IsSafeToChangeDuringADelivery) {
    support::TestRuntime runtime;
    Signal<int> signal;
    std::string heard;
    Subscription third;
    Subscription late;
    const auto first = signal.Subscribe([&] {
        heard += "1";
        third.Dispose();
        // Without this check the second delivery would subscribe again.
        if (!late.IsLive()) {
            late = signal.Subscribe([&](int value) { heard += std::to_string(value); });
        }
    });
    const auto second = signal.Subscribe([] { throw Error("broken"); });
    third = signal.Subscribe([&] { heard += "3"; });

    signal.Emit(8);
    signal.Emit(9);
    // The first delivery gives "1": third is disposed before its turn, and late, added meanwhile,
    // has to wait. The second gives "1" and then "9" from late, which is reached although the
    // subscriber before it throws.
    EXPECT_EQ(heard, "119");
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST(ObservableValue, TellsItsValueAtOnceAndThenOnlyChanges) {
    ObservableValue<int> value(1);
    std::vector<int> heard;
    const auto subscription = value.Subscribe([&](int current) { heard.push_back(current); });
    value.SetValue(1);
    value.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST(Timers, FireOnExactFramesAndFollowTheirClock) {
    support::TestRuntime runtime;
    std::vector<std::int64_t> scaled;
    std::vector<std::int64_t> unscaled;
    const auto first = Interval(0.2f, [&] { scaled.push_back(Time::FrameCount()); });
    const auto second = Timer(
        0.5f, [&] { unscaled.push_back(Time::FrameCount()); }, TimeMode::Unscaled);
    runtime.Step(24);
    Time::SetScale(0.0f);
    runtime.Step(60);
    // 0.2 seconds are 12 frames. The unscaled timer is due at frame 30, six frames after the scale
    // became 0, and fires all the same.
    EXPECT_THAT(scaled, ElementsAre(12, 24));
    EXPECT_THAT(unscaled, ElementsAre(30));
    EXPECT_FALSE(second.IsLive());
}

TEST(Timers, NamedCallsAreCancelledByNameAndEndWithTheirOwner) {
    support::TestRuntime runtime;
    const auto owner = runtime.Add<Owner>();
    std::string calls;
    Invoke(*owner, "A", 0.0f, [&] { calls += "a"; });
    InvokeRepeating(*owner, "B", 0.0f, 0.5f, [&] { calls += "b"; });
    // A delay of 0 does not run the call inside Invoke, so there is still time to cancel it.
    CancelInvoke(*owner, "A");
    runtime.Advance(1.0f);
    DestroyImmediate(owner);
    runtime.Advance(1.0f);
    // Within the first second "B" runs at 0, 0.5 and 1; the second after its owner's end adds
    // nothing.
    EXPECT_EQ(calls, "bbb");
}

TEST(Routine, EndsWhenStoppedOrItsObjectIsEvenBrieflyInactive) {
    support::TestRuntime runtime;
    const auto owner = runtime.Add<Owner>();
    std::vector<std::int64_t> stopped;
    std::vector<std::int64_t> interrupted;
    RoutineHandle handle = StartRoutine(*owner, Tick(&stopped, 0.1f));
    StartRoutine(*owner, Tick(&interrupted, 0.1f));
    runtime.Step(6);
    handle.Stop();
    runtime.Step(6);
    // Both calls happen between two frames, so the routine has to end at the moment of
    // deactivation; a check made once a frame would see an active object.
    owner->GetSceneObject().SetActive(false);
    owner->GetSceneObject().SetActive(true);
    runtime.Step(60);
    EXPECT_THAT(stopped, ElementsAre(0, 6));
    EXPECT_THAT(interrupted, ElementsAre(0, 6, 12));
}

TEST(Task, PassesResultsAndCancellationUpAndIsFreedWithTheLaunch) {
    support::TestRuntime runtime;
    const auto owner = runtime.Add<Owner>();
    const auto held = std::make_shared<int>();
    const Task<int> finished = Doubled(AnswerAfter(0.5f, {}), held);
    const Task<int> cancelled = Doubled(AnswerAfter(5, CancellationToken::OnDestroy(*owner)), held);
    // The returned task is dropped at once, yet the work goes on in the background until the
    // runtime quits.
    Doubled(AnswerAfter(100.0f, {}), held);
    Destroy(owner);

    runtime.Step(29);
    EXPECT_FALSE(finished.IsCompleted());
    runtime.Step();
    EXPECT_EQ(finished.Result(), 42);
    EXPECT_THROW(cancelled.Result(), CancelledError);
    // One count is the local pointer, the other the abandoned launch. The two ended tasks have let
    // go of theirs although their Task objects still exist.
    EXPECT_EQ(held.use_count(), 2);
    runtime.Quit();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(DispatcherThreads, DeliversInOrderAndStopsWorkersAtQuit) {
    support::TestRuntime runtime;
    std::vector<int> received;
    // The dispatcher is fetched here, on the main thread, and captured by value. The worker only
    // posts; the vector is changed by the callbacks, when the runtime steps.
    RunInBackground([&, main = Dispatcher::Main()](const std::stop_token& stop) {
        for (int i = 0; i < 3; ++i) {
            main.Post([&received, i] { received.push_back(i); });
        }
        std::latch stopped(1);
        // If the stop was requested before this line, the callback runs at once, so the wait below
        // cannot miss it. It is declared after the latch and so is destroyed before it.
        const std::stop_callback onStop(stop, [&] { stopped.count_down(); });
        stopped.wait();
    });
    ASSERT_TRUE(runtime.StepUntilThreadsDeliver([&] { return received.size() == 3; }));
    EXPECT_THAT(received, ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace engine
