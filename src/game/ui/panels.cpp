/*
 * Switches parts of the screen on and off, at once or by fading the alpha of a canvas group, and
 * fills in the panels that show money or the success screen. Both ways end the tween already
 * running on the group before they change it, so the latest call decides what is shown. A fade-out
 * leaves the object active until the alpha has reached 0.
 */
#include "game/ui/panels.h"

#include <string>

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/data_manager.h"
#include "game/locator/singleton.h"

namespace Korvane::Pellora {

namespace Tweens = engine::Tweens;

namespace UI::Panels {

void Panel::TakeCanvasGroup() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
}

void Panel::SetActiveImmediately(bool isActive) {
    // May run before the panel has been created, when the reference has not been fetched yet.
    if (!canvasGroup_) {
        TakeCanvasGroup();
        engine::Log::Info("Panel's canvas group reference was null.", this);
    }
    // A fade left running would overwrite the alpha set below, and a fade-out would still switch
    // the object off when it completes.
    Tweens::Kill(*canvasGroup_);
    canvasGroup_->Alpha = isActive ? 1.0f : 0.0f;
    GetSceneObject().SetActive(isActive);
}

void Panel::SetActiveSmooth(bool isActive, float duration) {
    // A panel that has never been active has not been created.
    TakeCanvasGroup();
    Tweens::Kill(*canvasGroup_);
    if (isActive) {
        // Comes before the fade, since an inactive object would not be drawn.
        GetSceneObject().SetActive(true);
        Tweens::Fade(*canvasGroup_, 1.0f, duration);
    } else {
        Tweens::Fade(*canvasGroup_, 0.0f, duration).OnComplete([this] {
            GetSceneObject().SetActive(false);
        });
    }
}

void CommonPanel::Describe(engine::TypeBuilder<CommonPanel>& type) {
    type.Base<Panel>().Field("text", &CommonPanel::text_);
}

void CommonPanel::HandleStarted() {
    Panel::HandleStarted();
    if (text_) {
        text_->SetText(std::to_string(Singleton::Instance()->DataManager()->Money()));
    }
}

}  // namespace UI::Panels

void EndPanel::Describe(engine::TypeBuilder<EndPanel>& type) {
    type.Base<Panel>()
        .Field("SettingValue", &EndPanel::SettingValue)
        .Field("CompleteScreen", &EndPanel::CompleteScreen)
        .Field("GlowImage", &EndPanel::GlowImage)
        .Field("EndMoneyText", &EndPanel::EndMoneyText);
}

void EndPanel::SetEndMoneyText(int money) {
    EndMoneyText->SetText(std::to_string(money));
}

void EndPanel::EnableSuccessScreen() {
    CompleteScreen->SetActive(true);
    engine::Transform& screen = CompleteScreen->GetTransform();
    screen.SetLocalScale(engine::Vec3(0.0f));
    Tweens::Scale(screen, 1.0f, 0.35f).WithEase(engine::Ease::OutSine);
    if (GlowImage) {
        // Makes one full turn every 4.2 seconds; linear easing keeps the speed even where one loop
        // joins the next.
        Tweens::Spin(*GlowImage, engine::kForward, -360.0f, 4.2f)
            .WithEase(engine::Ease::Linear)
            .WithLoops(engine::kEndlessLoops);
    }
}

}  // namespace Korvane::Pellora
