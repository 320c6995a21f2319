#pragma once

#include <string>

#include "engine/reactive/observable_value.h"
#include "engine/render/sprite.h"

namespace Korvane::Engine::Quest::Model {

/// How a quest is shown to the player.
struct KorQuestInfo {
    static void Describe(engine::TypeBuilder<KorQuestInfo>& type) {
        type.Field("icon", &KorQuestInfo::Icon)
            .Field("description", &KorQuestInfo::Description)
            .Field("isHide", &KorQuestInfo::IsHide);
    }

    engine::Ref<engine::Sprite> Icon;
    std::string Description;
    bool IsHide = false;

    bool operator==(const KorQuestInfo&) const = default;
};

/// A change inside a reward is saved only with the quest's next change.
struct KorQuestReward {
    static void Describe(engine::TypeBuilder<KorQuestReward>& type) {
        type.Field("IsCollected", &KorQuestReward::IsCollected)
            .Field("Currency", &KorQuestReward::Currency);
    }

    engine::ObservableValue<bool> IsCollected;
    engine::ObservableValue<int> Currency;
};

}  // namespace Korvane::Engine::Quest::Model
