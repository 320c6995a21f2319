/*
 * Defines the messages that quests and goals publish on the bus, each carrying its sender, so a
 * listener such as the quest manager can follow all quests without subscribing to them one by one.
 */
#pragma once

#include "core/messaging/kor_events.h"
#include "presentation/quests/kor_quest.h"

namespace Korvane::Engine::Quest::Events {

struct KorQuestEvents {
    struct OnStarted : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Model::IKorQuest> Quest;
    };
    // KorQuest publishes this from Evaluate; its handler for a goal's progress emits just the
    // OnUpdate signal.
    struct OnUpdated : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Model::IKorQuest> Quest;
    };
    struct OnCompleted : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Model::IKorQuest> Quest;
    };
};

struct KorQuestGoalEvents {
    struct OnStarted : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Engine::Quest::Goal::IKorGoal> Goal;
    };
    struct OnUpdate : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Engine::Quest::Goal::IKorGoal> Goal;
    };
    struct OnCompleted : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Engine::Quest::Goal::IKorGoal> Goal;
    };
    // When Skip is what completes the goal, OnCompleted is published before this.
    struct OnSkip : Engine::Events::KorBaseEngineEvent {
        engine::Ref<Engine::Quest::Goal::IKorGoal> Goal;
    };
};

}  // namespace Korvane::Engine::Quest::Events
