#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades, locks or lets the pointer through everything at and below its object.
class CanvasGroup : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type) {
        type.Field("Alpha", &CanvasGroup::Alpha)
            .Field("Interactable", &CanvasGroup::Interactable)
            .Field("BlocksRaycasts", &CanvasGroup::BlocksRaycasts);
    }

    float Alpha = 1.0f;
    /// When false, controls still stop the pointer but do not react.
    bool Interactable = true;
    /// When false, the pointer reaches what lies behind.
    bool BlocksRaycasts = true;
};

}  // namespace engine
