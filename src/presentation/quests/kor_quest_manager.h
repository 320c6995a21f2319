#pragma once

#include <vector>

#include "core/singleton/kor_scene_singleton_base.h"
#include "presentation/quests/kor_quest_events.h"

namespace Korvane::Engine::Quest {

class IKorQuestManager {
public:
    using QuestRef = engine::Ref<Model::IKorQuest>;

    virtual ~IKorQuestManager() = default;

    virtual const std::vector<QuestRef>& ActiveQuests() const = 0;

    /// Lists the quest as active and constructs it, after a delay in game time.
    void StartQuest(QuestRef quest) { StartQuest(quest, kStartDelay); }
    virtual void StartQuest(QuestRef quest, float startDelay) = 0;

private:
    static constexpr float kStartDelay = 2.0f;
};

/// Sets every quest going when it starts, and keeps the list of those that are under way.
class KorQuestManager : public DesignPatterns::Singleton::KorSceneSingletonBase<KorQuestManager>,
                        public IKorQuestManager {
public:
    static void Describe(engine::TypeBuilder<KorQuestManager>& type);

    /// Filled from the configuration locator whenever it is empty.
    const std::vector<engine::Ref<Model::KorQuest>>& Quests();
    const std::vector<QuestRef>& ActiveQuests() const override { return activeQuests_; }

    virtual void Construct();

    using IKorQuestManager::StartQuest;
    void StartQuest(QuestRef quest, float startDelay) override;

protected:
    void HandleCreated() override;
    void HandleStarted() override { Construct(); }
    void HandleDestroyed() override;
    void HandleDrawGizmos() override;

    virtual void RegisterEventHandlers();
    /// Has nothing to do: the subscriptions end with the component.
    virtual void UnRegisterEventHandlers() {}

    virtual void HandleOnStarted(const Events::KorQuestEvents::OnStarted& message) {
        AddToActiveQuest(message.Quest);
    }
    virtual void HandleOnCompleted(const Events::KorQuestEvents::OnCompleted& message) {
        RemoveFromActiveQuests(message.Quest);
    }

    virtual void AddToActiveQuest(QuestRef quest);
    virtual void RemoveFromActiveQuests(QuestRef quest) { std::erase(activeQuests_, quest); }

private:
    std::vector<engine::Ref<Model::KorQuest>> quests_;
    std::vector<QuestRef> activeQuests_;
};

}  // namespace Korvane::Engine::Quest
