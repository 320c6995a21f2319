/*
 * Fades a view through its canvas group and keeps input in step with what is visible. Both
 * directions share one tween, so a change of mind halfway starts from the current alpha.
 */
#include "level/views/tav_base_view.h"

#include "core/extensions/kor_component_ext.h"
#include "engine/ui/ui_tweens.h"

namespace Korvane::HyperCasual::Presentation::View {

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void TavBaseView::Describe(engine::TypeBuilder<TavBaseView>& type) {
    type.Field("canvasGroup", &TavBaseView::canvasGroup_);
}

engine::Ref<engine::CanvasGroup> TavBaseView::CanvasGroup() {
    if (!canvasGroup_) {
        canvasGroup_ =
            Engine::Extensions::KorComponentExt::GetOrAddComponent<engine::CanvasGroup>(*this);
    }
    return canvasGroup_;
}

void TavBaseView::Show() {
    ChangeVisibilitySelf(true);
    const auto group = CanvasGroup();
    group->Interactable = true;
    // Raycasts are blocked only once the view is fully shown.
    FadeTo(1.0f).OnComplete([group] { group->BlocksRaycasts = true; });
}

void TavBaseView::Hide() {
    const auto group = CanvasGroup();
    group->Interactable = false;
    // The object is switched off only after the fade, or the fade would not be seen. The view may
    // be gone by then, hence the check.
    FadeTo(0.0f).OnComplete([group, self = engine::Ref(this)] {
        group->BlocksRaycasts = false;
        if (self) {
            self->ChangeVisibilitySelf(false);
        }
    });
}

void TavBaseView::ChangeVisibilitySelf(bool isVisible) {
    if (CanChangeVisibilitySelf) {
        GetSceneObject().SetActive(isVisible);
    }
}

engine::Tween TavBaseView::FadeTo(float alpha) {
    fade_.Kill();
    fade_ = engine::Tweens::Fade(*CanvasGroup(), alpha, kFadeSeconds);
    // Unscaled time lets the fade run even while the game is paused by a zero time scale.
    return fade_.WithTimeMode(engine::TimeMode::Unscaled);
}

}  // namespace Korvane::HyperCasual::Presentation::View
