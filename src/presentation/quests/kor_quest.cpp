/*
 * Drives a quest through two stages. NextCondition walks the conditions, stops at one that does
 * not hold and goes on when it is met; StartQuest then starts the first unfinished goal, and each
 * completed goal leads to the next until none is left. The quest subscribes to at most one
 * condition and one goal at a time, through conditionWatch_ and goalWatch_. Completion is flagged
 * before it is announced, so handlers may call back into the quest without completing it twice.
 */
#include "presentation/quests/kor_quest.h"

#include <algorithm>

#include "core/messaging/kor_message_bus.h"
#include "presentation/quests/kor_quest_events.h"

namespace Korvane::Engine::Quest::Model {

using Events::KorQuestEvents;
using Goal::IKorGoal;
using Reactive::KorMessageBus::Publish;

engine::Ref<Goal::KorGoal> FirstUnfinishedGoal(IKorQuest& quest) {
    const auto found = std::ranges::find_if(
        quest.Goals(), [](const auto& goal) { return !goal->IsCompleted().Value(); });
    return found == quest.Goals().end() ? nullptr : *found;
}

// CurrentConditionIndex is not among the fields and Construct resets it, so the conditions are
// checked anew each time.
void KorQuest::Describe(engine::TypeBuilder<KorQuest>& type) {
    type.Base<KorCustomAssetConfigBase, IKorQuest>()
        .Field("Info", &KorQuest::info_, kSaved)
        .Field("Id", &KorQuest::id_, kSaved)
        .Field("IsGivenReward", &KorQuest::isGivenReward_, kSaved)
        .Field("Reward", &KorQuest::reward_, kSaved)
        .Field("IsCompleted", &KorQuest::isCompleted_, kSaved)
        .Field("IsActive", &KorQuest::isActive_, kSaved)
        .Field("Conditions", &KorQuest::conditions_, engine::Mark::JsonIgnore)
        .Field("Goals", &KorQuest::goals_, engine::Mark::JsonIgnore);
}

void KorQuest::RegisterEventHandlers() {
    SaveOnChangeOf(id_, info_, isActive_, isCompleted_, isGivenReward_, reward_);
}

void KorQuest::Construct(const KorDependencies& /*dependencies*/) {
    if (!conditions_.empty()) {
        CurrentConditionIndex = 0;
        NextCondition();
    }
}

void KorQuest::NextCondition() {
    conditionWatch_.Dispose();
    // Conditions that already hold are passed over in this loop. If the second of three does not
    // hold, the index stays at 1 until it is met; the walk then resumes at 2, and an index of 3
    // means that all are met.
    for (; CurrentConditionIndex < std::ssize(conditions_); ++CurrentConditionIndex) {
        CurrentCondition = conditions_.at(CurrentConditionIndex);
        CurrentCondition->Construct({this});
        if (!CurrentCondition->Check()) {
            conditionWatch_ = CurrentCondition->OnMet().Subscribe(
                [this](IKorCondition& condition) { HandleOnCurrentConditionMet(condition); });
            return;
        }
    }
    HandleOnAllConditionsMet();
}

void KorQuest::HandleOnCurrentConditionMet(IKorCondition& /*condition*/) {
    ++CurrentConditionIndex;
    NextCondition();
}

void KorQuest::HandleOnAllConditionsMet() {
    // Cleared before the signal, so that Check already answers true to whoever hears it.
    CurrentCondition = nullptr;
    onMet_.Emit(*this);
    StartQuest();
}

void KorQuest::StartQuest() {
    // Has to be false before Complete is called below, which would otherwise return at once. A
    // quest with no unfinished goal therefore announces its completion, but no start.
    isCompleted_.SetValue(false);
    isActive_.SetValue(true);
    if (StartNextGoal()) {
        onStart_.Emit(*this);
        Publish(KorQuestEvents::OnStarted{.Quest = this});
    } else {
        Complete();
    }
}

bool KorQuest::StartNextGoal() {
    goalWatch_.Clear();
    const auto goal = FirstUnfinishedGoal(*this);
    if (!goal) {
        return false;
    }
    goal->Construct({});
    goal->OnCompleted()
        .Subscribe([this](IKorGoal& sender) { HandleOnGoalCompleted(sender); })
        .AddTo(goalWatch_);
    goal->OnUpdate()
        .Subscribe([this](IKorGoal& sender) { HandleOnGoalUpdate(sender); })
        .AddTo(goalWatch_);
    return true;
}

void KorQuest::HandleOnGoalCompleted(IKorGoal& /*goal*/) {
    // If Evaluate completes the quest, StartNextGoal is not reached, and the finished goal would
    // stay subscribed without this.
    goalWatch_.Clear();
    Evaluate();
    if (!isCompleted_.Value()) {
        StartNextGoal();
    }
}

float KorQuest::EvaluatePercent() const {
    float sum = 0.0f;
    for (const auto& goal : goals_) {
        sum += goal->EvaluatePercent();
    }
    // Goals at 0.5 and 1.5 average 1 although one is unfinished, so completion is decided by the
    // goals' flags and not by this number.
    return goals_.empty() ? 1.0f : sum / static_cast<float>(goals_.size());
}

void KorQuest::Evaluate() {
    if (isCompleted_.Value()) {
        return;
    }
    // Loops over a copy, because evaluating a goal runs listeners, and they can reach and change
    // the list through Goals.
    for (const auto& goal : GoalList(goals_)) {
        if (!goal->IsCompleted().Value()) {
            goal->Evaluate();
        }
    }
    // The last goal may just have completed the quest, through an evaluation inside this one.
    if (isCompleted_.Value()) {
        return;
    }
    onUpdate_.Emit(*this);
    Publish(KorQuestEvents::OnUpdated{.Quest = this});
    if (!FirstUnfinishedGoal(*this)) {
        Complete();
    }
}

void KorQuest::Complete() {
    if (isCompleted_.Value()) {
        return;
    }
    isCompleted_.SetValue(true);
    isActive_.SetValue(false);
    onComplete_.Emit(*this);
    Publish(KorQuestEvents::OnCompleted{.Quest = this});
}

}  // namespace Korvane::Engine::Quest::Model
