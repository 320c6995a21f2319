/*
 * Gives a condition its link to the quest that waits for it; KorQuest passes itself in before the
 * first Check. Without a quest, the Quest field keeps its old value.
 */
#include "presentation/quests/kor_condition.h"

#include <fmt/core.h>

#include "presentation/quests/kor_quest.h"

namespace Korvane::Engine::Quest::Condition::Model {

void KorCondition::Construct(const KorDependencies& dependencies) {
    if (const auto quest = dependencies.Find<Engine::Quest::Model::IKorQuest>()) {
        Quest = quest;
    } else {
        engine::Log::Error(
            fmt::format("{0} not constructed. Can't find Quest!", GetType().FullName), this);
    }
}

}  // namespace Korvane::Engine::Quest::Condition::Model
