/*
 * Models a goal as an amount to reach, with observable values for its state and signals for its
 * progress. The accessors hand out the values themselves, so outside code can change them, and
 * once RegisterEventHandlers has run a change is saved. Changing an amount does not report or
 * complete anything by itself; that takes a call to Evaluate.
 */
#pragma once

#include <string>

#include "engine/reactive/observable_value.h"
#include "presentation/quests/self_saving_config.h"

namespace Korvane::Engine::Quest::Goal {

class IKorGoal : public virtual IKorConstructible {
public:
    virtual engine::ObservableValue<std::string>& Name() = 0;
    virtual engine::ObservableValue<std::string>& Description() = 0;
    virtual engine::ObservableValue<int>& RequiredAmount() = 0;
    virtual engine::ObservableValue<int>& CurrentAmount() = 0;
    // Complete sets this and does nothing when it is already true, so setting it by hand finishes
    // the goal without any OnCompleted.
    virtual engine::ObservableValue<bool>& IsCompleted() = 0;

    virtual const engine::Signal<IKorGoal&>& OnCompleted() const = 0;
    virtual const engine::Signal<IKorGoal&>& OnUpdate() const = 0;

    /// 1 is the required amount; it is not clamped.
    virtual float EvaluatePercent() const = 0;

    /// Reports progress, and completes the goal if the amount is reached.
    virtual void Evaluate() = 0;
    // Takes no account of the amount: a goal at 2 of 5 is completed too, and its CurrentAmount
    // stays 2.
    virtual void Complete() = 0;
    virtual void Skip() = 0;
};

/// An amount to reach. A derived class raises `CurrentAmount` and calls `Evaluate`.
class KorGoal : public SelfSavingConfig, public IKorGoal {
public:
    static void Describe(engine::TypeBuilder<KorGoal>& type);

    engine::ObservableValue<std::string>& Name() override { return name_; }
    engine::ObservableValue<std::string>& Description() override { return description_; }
    engine::ObservableValue<int>& RequiredAmount() override { return requiredAmount_; }
    engine::ObservableValue<int>& CurrentAmount() override { return currentAmount_; }
    engine::ObservableValue<bool>& IsCompleted() override { return isCompleted_; }

    const engine::Signal<IKorGoal&>& OnCompleted() const override { return onCompleted_; }
    const engine::Signal<IKorGoal&>& OnUpdate() const override { return onUpdate_; }

    /// Starts the goal. The amount reached so far stays.
    void Construct(const KorDependencies& dependencies) override;

    float EvaluatePercent() const override;
    void Evaluate() override;
    void Complete() override;
    void Skip() override;

protected:
    // Other code cannot create a plain KorGoal, which has nothing that raises CurrentAmount.
    KorGoal() = default;

    void RegisterEventHandlers() override;

private:
    engine::ObservableValue<std::string> name_;
    engine::ObservableValue<std::string> description_;
    engine::ObservableValue<int> requiredAmount_;
    engine::ObservableValue<int> currentAmount_;
    engine::ObservableValue<bool> isCompleted_;
    engine::Signal<IKorGoal&> onCompleted_;
    engine::Signal<IKorGoal&> onUpdate_;
};

}  // namespace Korvane::Engine::Quest::Goal
