#pragma once

#include "core/extensions/kor_vector3_ext.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "presentation/menus/kor_menu_view.h"

namespace Korvane::Engine::Presentation::View::Menu {

/// A menu that unfolds vertically as it opens, and folds up before it closes.
template <class TInstance, class TConcrete = TInstance>
class KorMenuPanelViewBase : public KorMenuView<TInstance, TConcrete> {
    using Base = KorMenuView<TInstance, TConcrete>;

public:
    using Base::Hide;
    using Base::Show;

    /// What is scaled: this object's own, unless another has been set.
    engine::Ref<engine::RectTransform> RectTransform() {
        if (!rectTransform_) {
            rectTransform_ = this->template GetComponent<engine::RectTransform>();
        }
        return rectTransform_;
    }
    void SetRectTransform(engine::Ref<engine::RectTransform> rect) { rectTransform_ = rect; }

    void Show(bool beforeAllMenuPasife) override {
        Base::Show(beforeAllMenuPasife);
        Fold(0.0f, 1.0f, kUnfoldSeconds).WithEase(engine::Ease::OutBack);
    }

    void Hide() override {
        Fold(1.0f, 0.0f, kFoldSeconds)
            .WithEase(engine::Ease::InBack)
            .OnComplete([self = engine::Ref(this)] {
                self->SetHeight(1.0f);
                self->Base::Hide();
            });
    }

protected:
    KorMenuPanelViewBase() = default;

    /// Out of sight it has its full height, or what moves in or out would be squashed for good.
    void HandleDisabled() override { SetHeight(1.0f); }

private:
    static constexpr float kUnfoldSeconds = 0.5f;
    static constexpr float kFoldSeconds = 0.2f;

    void SetHeight(float scale) {
        engine::Transform& panel = *RectTransform();
        panel.SetLocalScale(Extensions::KorVector3Ext::SetY(panel.LocalScale(), scale));
    }

    /// The newer fold replaces the older, so that closing twice does not also pop the menu below.
    engine::Tween Fold(float from, float to, float seconds) {
        SetHeight(from);
        fold_.Kill();
        fold_ = engine::Tweens::ScaleY(*RectTransform(), to, seconds);
        return fold_;
    }

    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Tween fold_;
};

}  // namespace Korvane::Engine::Presentation::View::Menu
