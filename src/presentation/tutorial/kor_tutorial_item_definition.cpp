/*
 * Describes the fields of a tutorial step and finds the item it refers to, trying up to three
 * sources in turn.
 */
#include "presentation/tutorial/kor_tutorial_item_definition.h"

#include <algorithm>

namespace Korvane::Engine::Tutorial {

void KorTutorialItemDefinition::Describe(engine::TypeBuilder<KorTutorialItemDefinition>& type) {
    type.Field("id", &KorTutorialItemDefinition::Id)
        .Field("tutorialItem", &KorTutorialItemDefinition::TutorialItem)
        .Field("isEnabled", &KorTutorialItemDefinition::IsEnabled)
        .Field("isAutoHandled", &KorTutorialItemDefinition::IsAutoHandled)
        .Field("target", &KorTutorialItemDefinition::Target)
        .Field("pnlInfoPoint", &KorTutorialItemDefinition::InfoPanelPoint)
        .Field("indicatorPoint", &KorTutorialItemDefinition::IndicatorPoint);
}

engine::Ref<KorTutorialItem> KorTutorialItemDefinition::FindItem() const {
    if (TutorialItem) {
        return TutorialItem;
    }
    // The scene is searched at each call, so an item created after the tutorial opened can still
    // be found. Only the first identifier with the id is tried, so with duplicates the order of
    // `FindAll` decides.
    const auto identifiers = engine::SceneObject::FindAll<KorTutorialItemIdentifier>();
    const auto match =
        std::ranges::find(identifiers, Id, [](const auto& identifier) { return identifier->Id; });
    if (match != identifiers.end()) {
        // A match whose object carries no item does not end the search: `Target` is tried next.
        if (const auto item = (*match)->GetComponent<KorTutorialItem>()) {
            return item;
        }
    }
    return Target ? Target->GetComponent<KorTutorialItem>() : nullptr;
}

}  // namespace Korvane::Engine::Tutorial
