/*
 * Follows one quest from waiting on a condition, through its goals in turn, to completion, with a
 * goal and a condition type defined here. The fixture writes the quest as assets, starts the
 * manager and records events as short words, so the order of messages can be compared. Goals and
 * conditions are loaded by path and are the same objects the quest holds, which lets a test act on
 * them directly. After a relaunch the fixture's start has to run again, because the handles it
 * keeps belong to the former run.
 */
#include "core/messaging/kor_message_bus.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "presentation/quests/kor_quest_manager.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine::Quest {
namespace {

using engine::Ref;
using Events::KorQuestEvents;
using Events::KorQuestGoalEvents;
using Model::KorQuest;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct Collect : Goal::KorGoal {
    // Setting the amount does not by itself judge the goal; Evaluate does, and must come after it
    // to see the new sum.
    void Add(int amount) {
        CurrentAmount().SetValue(CurrentAmount().Value() + amount);
        Evaluate();
    }
};

struct Door : Condition::Model::KorCondition {
    static void Describe(engine::TypeBuilder<Door>& type) {
        // Registers the field, so that an asset can give a door that is open from the beginning.
        type.Base<KorCondition>().Field("IsOpen", &Door::IsOpen);
    }

    bool Check() override { return IsOpen; }
    void Open() {
        // The flag is set before the notice goes out, because a listener may call Check at once.
        // Setting IsOpen directly opens the door silently.
        IsOpen = true;
        InvokeOnMet();
    }

    bool IsOpen = false;
};

class Quests : public PresentationFixture<Collect, Door> {
protected:
    Quests() {
        runtime.WriteAsset("Quests/Beads", R"({"Type": "Collect", "RequiredAmount": 2})");
        runtime.WriteAsset("Quests/Coins", R"({"Type": "Collect", "RequiredAmount": 4})");
        runtime.WriteAsset("Quests/Door", R"({"Type": "Door"})");
        // The first condition is written in place and already met, so the quest waits at the
        // second, the door that tests can open.
        runtime.WriteAsset("Data/Configuration/Hoard", R"({"Type": "KorQuest",
            "Info": {"icon": "Sprites/Star", "description": "Hoard"}, "Reward": {"Currency": 50},
            "Conditions": [{"Type": "Door", "IsOpen": true}, "Quests/Door"],
            "Goals": ["Quests/Beads", "Quests/Coins"]})");
        Begin();
    }

    // Also called after a relaunch. The services are instantiated before the manager, and the
    // traces are in place before the first step.
    void Begin() {
        engine::Assets::Load<engine::Template>("Prefabs/ConfigurationServices")->Instantiate();
        manager = runtime.Add<KorQuestManager>();
        quest = manager->Quests().at(0);
        beads = engine::Assets::Load<Collect>("Quests/Beads");
        coins = engine::Assets::Load<Collect>("Quests/Coins");
        door = engine::Assets::Load<Door>("Quests/Door");
        Trace<KorQuestEvents::OnStarted>("start");
        Trace<KorQuestEvents::OnUpdated>("update");
        Trace<KorQuestEvents::OnCompleted>("complete");
        Trace<KorQuestGoalEvents::OnStarted>("goal");
        Trace<KorQuestGoalEvents::OnSkip>("skip");
        runtime.Step();
    }

    template <class Message>
    void Trace(const char* word) {
        Reactive::KorMessageBus::OnEvent<Message>()
            .Subscribe([this, word] { messages.emplace_back(word); })
            .AddTo(manager->Lifetime());
    }

    // Empties the list as it hands it over, so a check sees just what came since the last one.
    std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }

    Ref<KorQuestManager> manager;
    Ref<KorQuest> quest;
    Ref<Collect> beads;
    Ref<Collect> coins;
    Ref<Door> door;
    std::vector<std::string> messages;
};

TEST_F(Quests, WaitForTheirConditionsAndThenTakeTheGoalsInTurn) {
    EXPECT_EQ(quest->CurrentCondition, door);
    EXPECT_EQ(door->Quest, quest);
    EXPECT_THAT(manager->ActiveQuests(), IsEmpty());

    door->Open();
    // The first goal announces itself before the quest does.
    EXPECT_THAT(TakeMessages(), ElementsAre("goal", "start"));
    EXPECT_THAT(manager->ActiveQuests(), ElementsAre(quest));

    beads->Add(2);
    EXPECT_THAT(TakeMessages(), ElementsAre("update", "goal"));

    coins->Add(4);
    // Skipping a goal that is already complete still sends its own message, but must not complete
    // the quest a second time.
    coins->Skip();
    EXPECT_THAT(TakeMessages(), ElementsAre("update", "complete", "skip"));
    EXPECT_THAT(manager->ActiveQuests(), IsEmpty());
    EXPECT_FALSE(quest->IsActive().Value());
}

TEST_F(Quests, CompleteOnceWhenTheLastGoalIsReachedInsideAnEvaluation) {
    door->Open();
    // Both amounts are full, yet nothing has judged them. The one evaluation finishes beads, moves
    // on to coins and finds them done too, so coins are never announced and completion comes once.
    beads->CurrentAmount().SetValue(2);
    coins->CurrentAmount().SetValue(4);
    TakeMessages();

    quest->Evaluate();

    EXPECT_THAT(TakeMessages(), ElementsAre("update", "complete"));
}

TEST_F(Quests, ConstructedAgainListenOnlyOnce) {
    int updates = 0;
    const auto counter = quest->OnUpdate().Subscribe([&] { ++updates; });
    // Constructing again, first while waiting and later while running, must replace the quest's
    // own listening instead of adding to it. The counter subscribed above has to survive both and
    // see one update.
    quest->Construct({});
    door->Open();
    EXPECT_THAT(TakeMessages(), ElementsAre("goal", "start"));

    quest->Construct({});
    beads->Add(1);
    EXPECT_EQ(updates, 1);
}

TEST_F(Quests, WithEveryGoalDoneCompleteWithoutStarting) {
    beads->Complete();
    coins->Complete();
    door->Open();

    // Neither the quest nor a goal is announced as started, since nothing is left to do.
    EXPECT_THAT(TakeMessages(), ElementsAre("complete"));
}

TEST_F(Quests, LeftHalfDoneAreFoundSoAfterARelaunch) {
    door->Open();
    beads->Add(2);
    coins->Add(1);

    runtime.Relaunch();
    Begin();

    EXPECT_THAT(quest->Goals(), ElementsAre(beads, coins));
    EXPECT_TRUE(quest->IsActive().Value());
    // The mean of the goals' shares, not the share of the summed amounts: beads 2/2 and coins 1/4
    // give (1 + 0.25) / 2 = 0.625, where 3/6 would be 0.5.
    EXPECT_FLOAT_EQ(quest->EvaluatePercent(), 0.625f);
    EXPECT_EQ(quest->Info().Value().Icon->AssetName(), "Star");
    EXPECT_EQ(quest->Reward().Value()->Currency.Value(), 50);

    // The quest is already active, so opening the door again must do no harm. Coins then go from 1
    // to the required 4.
    door->Open();
    coins->Add(3);
    EXPECT_TRUE(quest->IsCompleted().Value());
}

TEST_F(Quests, ThatAskForNothingCountAsWhole) {
    beads->RequiredAmount().SetValue(0);
    // A required amount of zero must not lead to a division by zero, nor a quest without goals to
    // a mean of nothing.
    EXPECT_EQ(beads->EvaluatePercent(), 1.0f);
    EXPECT_EQ(engine::Assets::Create<KorQuest>()->EvaluatePercent(), 1.0f);
}

TEST_F(Quests, StartedByHandBeginTwoSecondsLater) {
    // Opened without a notice, so the start comes from StartQuest and not from the condition. The
    // null quest must be ignored; the real one uses the default delay and begins between 1.9 s and
    // 2.1 s.
    door->IsOpen = true;
    manager->StartQuest(nullptr, 0.0f);
    manager->StartQuest(quest);

    runtime.Advance(1.9f);
    EXPECT_THAT(manager->ActiveQuests(), IsEmpty());
    runtime.Advance(0.2f);
    EXPECT_THAT(manager->ActiveQuests(), ElementsAre(quest));
    EXPECT_TRUE(quest->IsActive().Value());
}

TEST_F(Quests, AConditionConstructedWithoutOneSaysSo) {
    door->Construct({manager});

    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre(EndsWith(".Door not constructed. Can't find Quest!")));
    // The failed construction reports the error but keeps the quest that the door had before.
    EXPECT_EQ(door->Quest, quest);
}

}  // namespace
}  // namespace Korvane::Engine::Quest
