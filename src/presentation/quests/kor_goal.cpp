/*
 * Takes a goal from its start to its completion, and tells both its own subscribers and the
 * message bus about progress and completion. Evaluate reports progress first and then compares the
 * amounts, while Complete and Skip disregard them. Saving hangs on the values themselves, so code
 * that sets one need not save.
 */
#include "presentation/quests/kor_goal.h"

#include "core/messaging/kor_message_bus.h"
#include "presentation/quests/kor_quest_events.h"

namespace Korvane::Engine::Quest::Goal {

using Events::KorQuestGoalEvents;
using Reactive::KorMessageBus::Publish;

void KorGoal::Describe(engine::TypeBuilder<KorGoal>& type) {
    type.Base<KorCustomAssetConfigBase, IKorGoal>()
        .Field("Name", &KorGoal::name_, kSaved)
        .Field("Description", &KorGoal::description_, kSaved)
        .Field("RequiredAmount", &KorGoal::requiredAmount_, kSaved)
        .Field("CurrentAmount", &KorGoal::currentAmount_, kSaved)
        .Field("IsCompleted", &KorGoal::isCompleted_, kSaved);
}

void KorGoal::RegisterEventHandlers() {
    SaveOnChangeOf(currentAmount_, description_, isCompleted_, name_, requiredAmount_);
}

void KorGoal::Construct(const KorDependencies& /*dependencies*/) {
    isCompleted_.SetValue(false);
    Publish(KorQuestGoalEvents::OnStarted{.Goal = this});
}

float KorGoal::EvaluatePercent() const {
    const auto required = static_cast<float>(requiredAmount_.Value());
    // A requirement of 0 counts as met, which avoids dividing by zero. Otherwise 3 of 4 gives 0.75
    // and 6 of 4 gives 1.5.
    return required == 0.0f ? 1.0f : static_cast<float>(currentAmount_.Value()) / required;
}

void KorGoal::Evaluate() {
    onUpdate_.Emit(*this);
    Publish(KorQuestGoalEvents::OnUpdate{.Goal = this});
    if (currentAmount_.Value() >= requiredAmount_.Value()) {
        Complete();
    }
}

void KorGoal::Complete() {
    if (isCompleted_.Value()) {
        return;
    }
    // Set before anyone is told, so a listener that calls Evaluate or Complete again cannot
    // complete the goal twice.
    isCompleted_.SetValue(true);
    // This runs the quest's handler, which may start the next goal, so that goal's OnStarted is
    // published before this one's OnCompleted.
    onCompleted_.Emit(*this);
    Publish(KorQuestGoalEvents::OnCompleted{.Goal = this});
}

void KorGoal::Skip() {
    Complete();
    // Also published for a goal that was already completed, since Complete then simply returns.
    Publish(KorQuestGoalEvents::OnSkip{.Goal = this});
}

}  // namespace Korvane::Engine::Quest::Goal
