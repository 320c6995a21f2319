/*
 * Sets the quests going and keeps the list of active ones in step with the quest messages on the
 * bus. The handlers are registered on creation and the quests are constructed on start, so the
 * messages that this sets off find them in place. A quest enters the list through StartQuest or
 * its OnStarted message, whichever comes first, and leaves it with OnCompleted.
 */
#include "presentation/quests/kor_quest_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/custom_asset/kor_custom_asset_config_locator.h"
#include "core/async/kor_async_util.h"
#include "core/extensions/kor_render_ext.h"
#include "core/messaging/listen.h"
#include "engine/scene/transform.h"

namespace Korvane::Engine::Quest {

using Events::KorQuestEvents;

void KorQuestManager::Describe(engine::TypeBuilder<KorQuestManager>& type) {
    type.Base<KorSceneSingletonBase, IKorQuestManager>().Field("quests", &KorQuestManager::quests_);
}

void KorQuestManager::HandleCreated() {
    KorSceneSingletonBase::HandleCreated();
    RegisterEventHandlers();
}

void KorQuestManager::HandleDestroyed() {
    KorSceneSingletonBase::HandleDestroyed();
    UnRegisterEventHandlers();
}

void KorQuestManager::RegisterEventHandlers() {
    Listen<KorQuestEvents::OnStarted>(*this,
                                      [this](const auto& message) { HandleOnStarted(message); });
    Listen<KorQuestEvents::OnCompleted>(
        *this, [this](const auto& message) { HandleOnCompleted(message); });
}

// Quests already present in the quests field are used as they are, without asking the locator.
const std::vector<engine::Ref<Model::KorQuest>>& KorQuestManager::Quests() {
    if (quests_.empty()) {
        const auto locator =
            Data::Configuration::CustomAsset::KorCustomAssetConfigLocator::Instance();
        for (const auto& quest : locator->GetAll<Model::KorQuest>()) {
            quests_.push_back(quest);
        }
    }
    return quests_;
}

void KorQuestManager::Construct() {
    for (const auto& quest : Quests()) {
        quest->Construct({});
    }
}

void KorQuestManager::StartQuest(QuestRef quest, float startDelay) {
    if (!quest) {
        return;
    }
    // The quest starts even if the manager has gone with its scene by then.
    Async::Utils::KorAsyncUtil::ExecuteOrDelay(
        [self = engine::Ref(this), quest] {
            if (self) {
                // Listed before it is constructed, because Construct may complete the quest
                // straight away; added afterwards, it would stay in the list with no OnCompleted
                // left to remove it.
                self->AddToActiveQuest(quest);
            }
            quest->Construct({});
        },
        startDelay);
}

void KorQuestManager::AddToActiveQuest(QuestRef quest) {
    // A quest listed by StartQuest comes here again with its OnStarted message and must not be
    // listed twice.
    if (std::ranges::find(activeQuests_, quest) == activeQuests_.end()) {
        activeQuests_.push_back(quest);
    }
}

void KorQuestManager::HandleDrawGizmos() {
    if (activeQuests_.empty()) {
        return;
    }
    const auto drawLine = [this](int line, const std::string& text) {
        constexpr int kFontSize = 25;
        Extensions::KorDebugTextExt::DrawText(text, GetTransform().Position(), engine::kBlack,
                                              kFontSize, static_cast<float>(kFontSize * line));
    };
    drawLine(0, fmt::format("Active Quest Count: {0}", activeQuests_.size()));
    for (const QuestRef& quest : activeQuests_) {
        const auto goal = Model::FirstUnfinishedGoal(*quest);
        drawLine(1, quest.As<engine::Asset>()->AssetName());
        drawLine(2, goal ? goal->AssetName() : "");
    }
}

}  // namespace Korvane::Engine::Quest
