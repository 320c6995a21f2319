/*
 * Moves a popup to its source's place on the screen each late frame, and rescales it to keep a
 * fixed share of the screen's height. That share is measured once, on creation, so the scale the
 * popup has then decides its later size. Without a popup or a source transform the frame is
 * skipped and the popup stays where it was.
 */
#include "presentation/popups/kor_popup_source_follower.h"

#include "engine/render/screen.h"

namespace Korvane::Engine::Popup {

void KorPopupSourceFollower::Describe(engine::TypeBuilder<KorPopupSourceFollower>& type) {
    type.Base<IKorPopupSourceFollower>()
        .Field("sourceOffset", &KorPopupSourceFollower::SourceOffset)
        .Field("screenOffset", &KorPopupSourceFollower::ScreenOffset)
        .Field("scaleFactor", &KorPopupSourceFollower::ScaleFactor)
        .Field("cam", &KorPopupSourceFollower::cam_);
}

engine::Ref<engine::Camera> KorPopupSourceFollower::Camera() {
    if (!cam_) {
        cam_ = engine::Camera::Main();
    }
    return cam_;
}

void KorPopupSourceFollower::HandleCreated() {
    popup_ = GetComponent<IKorPopup>();
    rectTransform_ = GetComponent<engine::RectTransform>();
    // A rect 200 high at scale 1.5 on a screen 1000 high gives 0.3. With a ScaleFactor of 0.5 the
    // late frame then wants a height of 150 and sets the scale to 150 / 200 = 0.75.
    heightToScreenHeightRatio_ =
        rectTransform_->GetRect().Height * rectTransform_->LocalScale().y / engine::Screen::kHeight;
}

void KorPopupSourceFollower::HandleLateFrame() {
    const auto source = popup_ ? popup_->Source()->ValueTransform() : nullptr;
    if (!source) {
        return;
    }
    // A rect without height would mean a division by zero, so it keeps its scale and is only
    // moved.
    if (const float height = rectTransform_->GetRect().Height; height > 0.0f) {
        const float wanted = ScaleFactor * heightToScreenHeightRatio_ * engine::Screen::kHeight;
        rectTransform_->SetLocalScale(engine::Vec3(wanted / height));
    }
    rectTransform_->SetPosition(Camera()->WorldToScreenPoint(source->Position() + SourceOffset) +
                                ScreenOffset);
}

}  // namespace Korvane::Engine::Popup
