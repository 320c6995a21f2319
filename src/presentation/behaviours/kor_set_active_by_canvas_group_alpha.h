#pragma once

#include <optional>

#include "engine/ui/canvas_group.h"

namespace Korvane::Engine {

/// Keeps its object active only while a canvas group can be seen.
class KorSetActiveByCanvasGroupAlpha : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorSetActiveByCanvasGroupAlpha>& type);

    /// The one that data names, or else the one on this object, which is added if need be.
    engine::CanvasGroup& CanvasGroup();

protected:
    void HandleStarted() override { RegisterEventHandlers(); }

    virtual void RegisterEventHandlers();

private:
    void FollowAlpha();

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    std::optional<float> lastAlpha_;
};

}  // namespace Korvane::Engine
