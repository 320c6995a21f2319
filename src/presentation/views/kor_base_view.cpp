/*
 * Shows and hides a view by fading its canvas group and, where allowed, switching the object's
 * active state. `Show` activates before its fade and `Hide` deactivates after its own. Both first
 * complete a running fade, so its callback takes effect before the new fade begins. `Interactable`
 * changes when either starts, `BlocksRaycasts` when its fade ends.
 */
#include "presentation/views/kor_base_view.h"

#include "core/extensions/kor_component_ext.h"
#include "engine/ui/ui_tweens.h"

namespace Korvane::Engine::Presentation::View {

namespace {

constexpr float kFadeSeconds = 0.25f;

engine::Tween FadeTo(engine::CanvasGroup& group, float alpha) {
    // Unscaled time lets the fade go on while the game's time scale is zero.
    return engine::Tweens::Fade(group, alpha, kFadeSeconds)
        .WithTimeMode(engine::TimeMode::Unscaled);
}

}  // namespace

void KorBaseView::Describe(engine::TypeBuilder<KorBaseView>& type) {
    type.Base<IKorBaseView>()
        .Field("canvasGroup", &KorBaseView::canvasGroup_)
        .Field("CanChangeVisibilitySelf", &KorBaseView::CanChangeVisibilitySelf)
        .Method("Show", &KorBaseView::Show)
        .Method("Hide", &KorBaseView::Hide);
}

engine::CanvasGroup& KorBaseView::CanvasGroup() {
    if (!canvasGroup_) {
        // Kept, so the lookup is not repeated while the group exists.
        canvasGroup_ = Extensions::KorComponentExt::GetOrAddComponent<engine::CanvasGroup>(*this);
    }
    return *canvasGroup_;
}

void KorBaseView::Show() {
    engine::CanvasGroup& group = CanvasGroup();
    // First of all, as the end of a fade out deactivates the object.
    engine::Tweens::Complete(group);
    ChangeVisibilitySelf(true);
    group.Interactable = true;
    FadeTo(group, 1.0f).OnComplete([&group] { group.BlocksRaycasts = true; });
}

void KorBaseView::Hide() {
    engine::CanvasGroup& group = CanvasGroup();
    group.Interactable = false;
    engine::Tweens::Complete(group);
    // The view may be gone when the fade ends, hence the `Ref` and its test.
    FadeTo(group, 0.0f).OnComplete([&group, self = engine::Ref(this)] {
        group.BlocksRaycasts = false;
        if (self) {
            self->ChangeVisibilitySelf(false);
        }
    });
}

void KorBaseView::ShowInstantly() {
    ChangeVisibilitySelf(true);
    SetTakesInput(true);
}

void KorBaseView::HideInstantly() {
    SetTakesInput(false);
    ChangeVisibilitySelf(false);
}

void KorBaseView::ChangeVisibilitySelf(bool value) {
    // With the flag off, `Hide` leaves an active object that is transparent and takes no input.
    if (CanChangeVisibilitySelf) {
        GetSceneObject().SetActive(value);
    }
}

void KorBaseView::SetTakesInput(bool takesInput) {
    CanvasGroup().Interactable = takesInput;
    CanvasGroup().BlocksRaycasts = takesInput;
}

}  // namespace Korvane::Engine::Presentation::View
