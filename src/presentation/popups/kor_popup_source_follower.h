#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "presentation/popups/kor_popup_contracts.h"

namespace Korvane::Engine::Popup {

/// Keeps the popup of its object over the popup's source, for as long as that exists.
class KorPopupSourceFollower : public engine::Component, public IKorPopupSourceFollower {
public:
    static void Describe(engine::TypeBuilder<KorPopupSourceFollower>& type);

    /// In the world.
    engine::Vec3 SourceOffset{1.0f, 3.0f, 0.0f};
    /// In pixels.
    engine::Vec3 ScreenOffset{0.0f};
    /// Multiplies the share of the screen's height that the popup had when it was created.
    float ScaleFactor = 0.5f;

    /// The main camera, unless another has been set.
    engine::Ref<engine::Camera> Camera();
    void SetCamera(engine::Ref<engine::Camera> camera) { cam_ = camera; }

protected:
    void HandleCreated() override;

private:
    void HandleLateFrame() override;

    engine::Ref<engine::Camera> cam_;
    engine::Ref<IKorPopup> popup_;
    engine::Ref<engine::RectTransform> rectTransform_;
    float heightToScreenHeightRatio_ = 0.0f;
};

}  // namespace Korvane::Engine::Popup
