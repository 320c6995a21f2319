#pragma once

#include <string>

#include "presentation/tutorial/kor_tutorial_item.h"

namespace Korvane::Engine::Tutorial {

/// One step of a tutorial.
struct KorTutorialItemDefinition {
    static void Describe(engine::TypeBuilder<KorTutorialItemDefinition>& type);

    /// `TutorialItem`, else the one whose identifier has `Id`, else the one on `Target`.
    engine::Ref<KorTutorialItem> FindItem() const;

    std::string Id;
    engine::Ref<KorTutorialItem> TutorialItem;
    bool IsEnabled = true;
    /// Whether a tap on the target completes the step, and one elsewhere quits. If not, code has
    /// to complete the item.
    bool IsAutoHandled = true;
    engine::Ref<engine::RectTransform> Target;
    engine::Ref<engine::RectTransform> InfoPanelPoint;
    engine::Ref<engine::RectTransform> IndicatorPoint;
};

}  // namespace Korvane::Engine::Tutorial
