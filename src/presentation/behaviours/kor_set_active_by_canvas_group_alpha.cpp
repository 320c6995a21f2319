/*
 * Switches its object on and off as the alpha of a canvas group crosses zero, checked once at
 * start and then by a timer every frame.
 */
#include "presentation/behaviours/kor_set_active_by_canvas_group_alpha.h"

#include <utility>

#include "core/extensions/kor_component_ext.h"
#include "engine/async/timers.h"

namespace Korvane::Engine {

void KorSetActiveByCanvasGroupAlpha::Describe(
    engine::TypeBuilder<KorSetActiveByCanvasGroupAlpha>& type) {
    type.Field("canvasGroup", &KorSetActiveByCanvasGroupAlpha::canvasGroup_);
}

engine::CanvasGroup& KorSetActiveByCanvasGroupAlpha::CanvasGroup() {
    if (!canvasGroup_) {
        canvasGroup_ = Extensions::KorComponentExt::GetOrAddComponent<engine::CanvasGroup>(*this);
    }
    return *canvasGroup_;
}

void KorSetActiveByCanvasGroupAlpha::RegisterEventHandlers() {
    // Not `HandleFrame`, which would stop with the object and never bring it back.
    engine::EveryFrame([this] { FollowAlpha(); }).AddTo(Lifetime());
    // Applies the present alpha at once instead of waiting for the timer.
    FollowAlpha();
}

void KorSetActiveByCanvasGroupAlpha::FollowAlpha() {
    const float alpha = CanvasGroup().Alpha;
    // The remembered alpha starts empty, which differs from any number, so the first call always
    // sets the state. Later calls act only on a change: 0.5 to 0 deactivates, while a steady 0
    // does nothing.
    if (std::exchange(lastAlpha_, alpha) != alpha) {
        GetSceneObject().SetActive(alpha > 0.0f);
    }
}

}  // namespace Korvane::Engine
