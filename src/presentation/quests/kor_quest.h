#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "presentation/quests/kor_condition.h"
#include "presentation/quests/kor_goal.h"
#include "presentation/quests/kor_quest_records.h"

namespace Korvane::Engine::Quest::Model {

class IKorQuest : public virtual IKorRootPath, public Condition::Model::IKorCondition {
public:
    using ConditionList = std::vector<engine::Ref<Condition::Model::KorCondition>>;
    using GoalList = std::vector<engine::Ref<Goal::KorGoal>>;

    virtual ConditionList& Conditions() = 0;
    virtual GoalList& Goals() = 0;

    virtual engine::ObservableValue<int>& Id() = 0;
    virtual engine::ObservableValue<KorQuestInfo>& Info() = 0;
    virtual engine::ObservableValue<std::shared_ptr<KorQuestReward>>& Reward() = 0;
    virtual engine::ObservableValue<bool>& IsActive() = 0;
    virtual engine::ObservableValue<bool>& IsCompleted() = 0;
    virtual engine::ObservableValue<bool>& IsGivenReward() = 0;

    virtual const engine::Signal<IKorQuest&>& OnStart() const = 0;
    virtual const engine::Signal<IKorQuest&>& OnUpdate() const = 0;
    virtual const engine::Signal<IKorQuest&>& OnComplete() const = 0;

    /// The mean over the goals, where 1 is complete; it is not clamped.
    virtual float EvaluatePercent() const = 0;

    /// Evaluates every unfinished goal, and completes the quest if none is left.
    virtual void Evaluate() = 0;
    virtual void Complete() = 0;
};

/// Waits for its conditions one after another, and then works through its goals in the same way.
/// Its progress is saved; which conditions and goals it has is up to its asset file alone.
class KorQuest : public SelfSavingConfig, public IKorQuest {
public:
    static void Describe(engine::TypeBuilder<KorQuest>& type);

    int CurrentConditionIndex = 0;
    /// The one being waited for, if any.
    engine::Ref<IKorCondition> CurrentCondition;

    std::string RootPath() const override { return rootPath_; }
    void SetRootPath(std::string rootPath) override { rootPath_ = std::move(rootPath); }

    ConditionList& Conditions() override { return conditions_; }
    GoalList& Goals() override { return goals_; }

    engine::ObservableValue<int>& Id() override { return id_; }
    engine::ObservableValue<KorQuestInfo>& Info() override { return info_; }
    engine::ObservableValue<std::shared_ptr<KorQuestReward>>& Reward() override { return reward_; }
    engine::ObservableValue<bool>& IsActive() override { return isActive_; }
    engine::ObservableValue<bool>& IsCompleted() override { return isCompleted_; }
    engine::ObservableValue<bool>& IsGivenReward() override { return isGivenReward_; }

    const engine::Signal<IKorCondition&>& OnMet() const override { return onMet_; }
    const engine::Signal<IKorQuest&>& OnStart() const override { return onStart_; }
    const engine::Signal<IKorQuest&>& OnUpdate() const override { return onUpdate_; }
    const engine::Signal<IKorQuest&>& OnComplete() const override { return onComplete_; }

    /// Begins with the first condition. A quest that has none is not started by this.
    void Construct(const KorDependencies& dependencies) override;

    /// Whether no condition is pending.
    bool Check() override { return !CurrentCondition; }

    float EvaluatePercent() const override;
    void Evaluate() override;
    void Complete() override;

    /// Goes on with the first unfinished goal, or completes at once if there is none.
    virtual void StartQuest();

protected:
    void RegisterEventHandlers() override;

    virtual void NextCondition();
    virtual void HandleOnCurrentConditionMet(IKorCondition& condition);
    virtual void HandleOnAllConditionsMet();
    virtual void HandleOnGoalCompleted(Goal::IKorGoal& goal);
    virtual void HandleOnGoalUpdate(Goal::IKorGoal& /*goal*/) { onUpdate_.Emit(*this); }

private:
    /// False when every goal is completed.
    bool StartNextGoal();

    std::string rootPath_ = "Data/Quest/";
    ConditionList conditions_;
    GoalList goals_;

    engine::ObservableValue<int> id_;
    engine::ObservableValue<KorQuestInfo> info_;
    engine::ObservableValue<std::shared_ptr<KorQuestReward>> reward_{
        std::make_shared<KorQuestReward>()};
    engine::ObservableValue<bool> isActive_;
    engine::ObservableValue<bool> isCompleted_;
    engine::ObservableValue<bool> isGivenReward_;

    engine::Signal<IKorCondition&> onMet_;
    engine::Signal<IKorQuest&> onStart_;
    engine::Signal<IKorQuest&> onUpdate_;
    engine::Signal<IKorQuest&> onComplete_;

    engine::Subscription conditionWatch_;
    engine::CompositeDisposable goalWatch_;
};

/// Empty when all are completed.
engine::Ref<Goal::KorGoal> FirstUnfinishedGoal(IKorQuest& quest);

}  // namespace Korvane::Engine::Quest::Model
