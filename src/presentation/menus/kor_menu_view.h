#pragma once

#include "presentation/menus/kor_menu_manager.h"

namespace Korvane::Engine::Presentation::View::Menu {

/// A full-screen menu, of which a scene has one, that opens and closes through the manager. Hiding
/// pops whatever menu is on top.
template <class TInstance, class TConcrete = TInstance>
class KorMenuView : public DesignPatterns::Singleton::KorSceneSingletonBase<TInstance, TConcrete>,
                    public virtual IKorMenuView,
                    public MenuManagerUser {
    using Base = DesignPatterns::Singleton::KorSceneSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<KorMenuView>& type) {
        type.template Base<Base, IKorMenuView>()
            .Field("isInitial", &KorMenuView::isInitial_)
            .Method("Show", &IKorVisibility::Show)
            .Method("Hide", &IKorVisibility::Hide);
    }

    bool IsInitial() const override { return isInitial_; }
    void SetIsInitial(bool isInitial) override { isInitial_ = isInitial; }

    /// Follows only the menu's own calls, not what the manager does to its object.
    bool IsVisible() const override { return isVisible_; }
    void SetIsVisible(bool isVisible) override { isVisible_ = isVisible; }

    void Show() override { Show(true); }
    void Show(bool isHideAllMenu) override {
        MenuManager()->Show(Base::Instance().template As<IKorMenuView>(), isHideAllMenu);
        SetIsVisible(true);
    }

    void Hide() override { Hide(false); }
    void Hide(bool isShowInitialMenu) override {
        MenuManager()->Hide(isShowInitialMenu);
        SetIsVisible(false);
    }

    void HideAll() override {
        MenuManager()->HideAll();
        SetIsVisible(false);
    }

protected:
    explicit KorMenuView(bool isInitial = false) : isInitial_(isInitial) {}

private:
    bool isInitial_;
    bool isVisible_ = false;
};

class IKorPlaceholderMenuView : public virtual IKorMenuView {};

/// A menu with no behaviour of its own.
template <class TInstance, class TConcrete = TInstance>
class KorPlaceholderMenuViewBase : public KorMenuView<TInstance, TConcrete>,
                                   public IKorPlaceholderMenuView {
public:
    static void Describe(engine::TypeBuilder<KorPlaceholderMenuViewBase>& type) {
        type.template Base<KorMenuView<TInstance, TConcrete>, IKorPlaceholderMenuView>();
    }

protected:
    KorPlaceholderMenuViewBase() = default;
};

class KorPlaceholderMenuView
    : public KorPlaceholderMenuViewBase<IKorPlaceholderMenuView, KorPlaceholderMenuView> {};

}  // namespace Korvane::Engine::Presentation::View::Menu
