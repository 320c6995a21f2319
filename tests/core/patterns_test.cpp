/*
 * Checks the message bus, the disable trigger, dependency lists, name generators, the object pool,
 * the state machine and the delayed calls. Where order matters, callbacks append short notes to a
 * shared trace, and the test compares the whole text at the end, so a missing, extra or misplaced
 * call shows up alike. The trace belongs to the current launch, which is why each test creates a
 * runtime before anything is noted. Timed tests step that runtime by hand and so never wait for a
 * real clock.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/async/kor_async_util.h"
#include "core/contracts/kor_contracts.h"
#include "core/contracts/kor_name_generators.h"
#include "core/messaging/kor_message_bus.h"
#include "core/messaging/observable_disable_trigger.h"
#include "core/patterns/kor_pool.h"
#include "core/patterns/kor_state_machine.h"
#include "engine/assets/assets.h"
#include "support/test_runtime.h"

namespace Korvane {
namespace {

namespace Bus = Reactive::KorMessageBus;
namespace FSM = Engine::DesignPatterns::StateMachine::FSM;
namespace KorAsyncUtil = Async::Utils::KorAsyncUtil;
using engine::Ref;
using engine::SceneObject;
using Engine::DesignPatterns::ObjectPooling::KorPool;
using testing::ElementsAre;

// A type of its own, so that the per-launch storage cannot be confused with another string kept
// there.
struct Trace : std::string {};

void Note(std::string_view text) {
    engine::PerLaunch<Trace>().append(text);
}

// Hands over the text and leaves the trace empty for the next check. The explicit template
// argument makes the exchange work on the string base and return a plain string.
std::string TakeTrace() {
    return std::exchange<std::string>(engine::PerLaunch<Trace>(), {});
}

TEST(MessageBus, DeliversByExactClassInOrderAndInnerMessagesFirst) {
    using namespace Engine::Events;
    const support::TestRuntime runtime;
    Bus::Publish<KorGameIsStartedEvent>();  // Nobody hears it, now or later.
    // This subscriber never appears in the trace: messages reach only those who asked for exactly
    // their class, not for a base.
    const auto base = Bus::OnEvent<KorBaseEngineEvent>().Subscribe([] { Note("base "); });
    const auto inner = Bus::OnEvent<KorTimeIsUpEvent>().Subscribe([] { Note("inner "); });
    auto first = Bus::OnEvent<KorGameIsStartedEvent>().Subscribe([] {
        Note("first ");
        // The inner message is delivered in full before this call returns, so its note lands
        // between those of the first and second subscribers.
        Bus::Publish<KorTimeIsUpEvent>();
    });
    const auto second = Bus::OnEvent<KorGameIsStartedEvent>().Subscribe([] { Note("second"); });

    Bus::Publish<KorGameIsStartedEvent>();
    EXPECT_EQ(TakeTrace(), "first inner second");

    first.Dispose();
    Bus::Publish<KorGameIsStartedEvent>();
    EXPECT_EQ(TakeTrace(), "second");
}

TEST(DisableTrigger, ReportsEachDisableAndCompletesOnDestruction) {
    support::TestRuntime runtime;
    const auto trigger = runtime.Add<Reactive::Triggers::ObservableDisableTrigger>();
    const auto& stream = trigger->OnDisableAsObservable();
    const auto values = stream.Subscribe([] { Note("off "); });
    const auto end = stream.Completed().Subscribe([] { Note("end"); });

    trigger->SetEnabled(false);
    // Enabling is not reported, but it lets the destruction below count as a second disable,
    // followed by the completion.
    trigger->SetEnabled(true);
    engine::DestroyImmediate(trigger);

    EXPECT_EQ(TakeTrace(), "off off end");
}

TEST(Dependencies, AreCheckedAgainstTheTypeAskedFor) {
    const support::TestRuntime runtime;
    const auto object = SceneObject::Create();
    // One slot holds an object of another type than IKorNamable and one is null. A wrong type is
    // an error, while an empty slot is a valid answer of null.
    const KorDependencies dependencies{object, nullptr};

    EXPECT_EQ(dependencies.Get<SceneObject>(0), object);
    EXPECT_THROW(dependencies.Get<IKorNamable>(0), engine::InvalidCastError);
    EXPECT_FALSE(dependencies.Get<IKorNamable>(1));
    // An index past the end throws, except through GetOptional, which yields null.
    EXPECT_THROW(dependencies.Get<IKorNamable>(2), engine::IndexError);
    EXPECT_FALSE(dependencies.GetOptional<IKorNamable>(2));
}

TEST(NameGenerators, AppendANumberBelowTheUpperBound) {
    const support::TestRuntime runtime;
    std::set<std::string> names;
    for (int i = 0; i < 100; ++i) {
        names.insert(KorRandomUserNameGenerator().Execute(3));
    }
    // The upper bound is exclusive, so 3 allows 0 to 2. With 100 draws, the chance that one of
    // them is missing is negligible.
    EXPECT_THAT(names, ElementsAre("User0", "User1", "User2"));
    // Equal bounds leave an empty range, for which the lower bound is used.
    EXPECT_EQ(KorRandomPlayerNameGenerator().Execute(7, 7), "Player7");
}

TEST(Pool, HandsOutTheOldestAndThenGrowsByOne) {
    const support::TestRuntime runtime;
    KorPool pool(*SceneObject::Create("Bullet"), 2);
    // The pool keeps its objects as children of an object named after the template, so their order
    // can be read from the hierarchy.
    const engine::Transform& parent = SceneObject::Find("Bullet Pool")->GetTransform();
    EXPECT_FALSE(parent.Child(0).GetSceneObject().ActiveSelf());

    // Two objects were made in advance, so the third request finds none left and has to create
    // one.
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> taken = pool.GetFromPool();
        EXPECT_EQ(taken, &parent.Child(i).GetSceneObject());
        EXPECT_TRUE(taken->ActiveSelf());
    }
    EXPECT_EQ(parent.ChildCount(), 3);

    // Both references are taken before the destruction, which would shift the child indices.
    const Ref<SceneObject> destroyed = &parent.Child(0).GetSceneObject();
    const Ref<SceneObject> returned = &parent.Child(1).GetSceneObject();
    pool.AddToPool(destroyed);
    pool.AddToPool(returned);
    engine::DestroyImmediate(destroyed);
    // The destroyed object was returned first and would be next in line, but the pool has to pass
    // over it.
    EXPECT_EQ(pool.GetFromPool(), returned);
}

template <char Letter, class Base = FSM::Model::KorState>
struct Traced : Base {
    // Entering writes a plus and the letter, leaving a minus and the letter, and an update the
    // letter alone.
    void Enter() override { Note(std::string{'+', Letter}); }
    void Exit() override { Note(std::string{'-', Letter}); }
    void Update() override { Note(std::string{Letter}); }
};
using Walk = Traced<'w'>;
using Sprint = Traced<'r', Walk>;
using Sleep = Traced<'s', FSM::Model::KorCustomAssetState>;

TEST(StateMachine, ChangesByExactClass) {
    const support::TestRuntime runtime;
    FSM::KorStateMachine machine;
    // Without a current state an update does nothing.
    machine.Update();
    EXPECT_TRUE(machine.Add<Sprint>());
    // Only Sprint has been added so far, and being derived from Walk does not make it a match.
    EXPECT_FALSE(machine.Change<Walk>());
    EXPECT_TRUE(machine.Add<Walk>());
    EXPECT_FALSE(machine.Add<Walk>());

    EXPECT_TRUE(machine.Change<Walk>());
    // A failed change leaves the current state running, so the next update still notes w.
    EXPECT_FALSE(machine.Change<Sleep>());
    machine.Update();
    // The passed object only needs the class of a state that was added. Changing to the current
    // state again leaves and re-enters it, which gives -r+r.
    EXPECT_TRUE(machine.Change(Sprint()));
    EXPECT_TRUE(machine.Change<Sprint>());
    // Clearing empties the list but neither leaves nor stops the current state, hence the final r.
    machine.Clear();
    machine.Update();

    EXPECT_EQ(TakeTrace(), "+ww-w+r-r+rr");
}

TEST(StateMachine, OnlyAddMakesAStateItsOwn) {
    const support::TestRuntime runtime;
    const auto asset = engine::Assets::Create<Sleep>();
    const auto inserted = std::make_shared<Walk>();
    {
        FSM::KorStateMachine machine;
        machine.Add(asset);
        // Adding the same state again has no effect, so the count below is 2 and not 3.
        machine.Add(asset);
        // Inserting moves the asset to index 1, but unlike Add it does not set the state's link to
        // the machine.
        machine.Insert(0, inserted);

        EXPECT_EQ(machine.Count(), 2);
        EXPECT_EQ(machine.IndexOf(asset), 1);
        EXPECT_EQ(asset->StateMachine, &machine);
        EXPECT_EQ(inserted->StateMachine, nullptr);
        EXPECT_TRUE(machine.Remove(inserted));
        // One state is left after the removal, so index 1 is out of range, and an empty target has
        // no room for the copy.
        EXPECT_THROW(machine.RemoveAt(1), engine::IndexError);
        EXPECT_THROW(machine.CopyTo({}, 0), engine::IndexError);
    }
    // The asset outlives the machine, which must clear the link on destruction or leave it
    // dangling.
    EXPECT_EQ(asset->StateMachine, nullptr);
}

TEST(AsyncUtil, DelaysInGameTimeUnlessCancelled) {
    support::TestRuntime runtime;
    engine::CancellationSource source;
    // The result tells whether the action ran at once, which a delay of zero makes it do.
    EXPECT_TRUE(KorAsyncUtil::ExecuteOrDelay([] { Note("now "); }, 0.0f));
    EXPECT_FALSE(
        KorAsyncUtil::ExecuteOrDelay([] { Note("later"); }, std::chrono::milliseconds(500)));
    KorAsyncUtil::ExecuteOrDelay([] { Note("cancelled"); }, 0.5f, engine::FramePhase::Update,
                                 source.Token());
    // The exception must not escape into the steps below, nor stop the other delayed actions.
    KorAsyncUtil::ExecuteOrDelay([] { throw engine::Error("stays inside"); }, 0.1f);

    // At 60 frames a second, 29 frames are about 0.483 seconds, one frame short of the delay.
    runtime.Step(29);
    source.Cancel();
    engine::Time::SetScale(0.0f);
    // A full second passes with game time standing still, so the action must not run yet.
    runtime.Advance(1.0f);
    EXPECT_EQ(TakeTrace(), "now ");

    engine::Time::SetScale(1.0f);
    runtime.Step();
    EXPECT_EQ(TakeTrace(), "later");
}

TEST(AsyncUtil, RunsInTheFrameThatTheConditionComesTrueUnlessCancelled) {
    support::TestRuntime runtime;
    const auto isThirdFrame = [] { return engine::Time::FrameCount() >= 3; };
    const auto noteFrame = [] { Note(std::to_string(engine::Time::FrameCount())); };

    engine::CancellationSource source;
    EXPECT_FALSE(KorAsyncUtil::ExecuteOrWaitUntil(isThirdFrame, noteFrame));
    KorAsyncUtil::ExecuteOrWaitUntil(
        isThirdFrame, [] { Note("cancelled"); }, engine::FramePhase::Update, source.Token());
    // The wait is cancelled in frame 2, before the condition first holds.
    runtime.Step(2);
    source.Cancel();
    runtime.Step(3);
    EXPECT_TRUE(KorAsyncUtil::ExecuteOrWaitUntil(isThirdFrame, noteFrame));

    // The waiting action runs once, in frame 3, and not again in frames 4 and 5. The last call
    // finds the condition true and runs at once in frame 5.
    EXPECT_EQ(TakeTrace(), "35");
}

}  // namespace
}  // namespace Korvane
