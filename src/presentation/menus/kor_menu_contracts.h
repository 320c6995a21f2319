#pragma once

#include "core/contracts/kor_contracts.h"
#include "core/messaging/kor_events.h"
#include "engine/base/ref.h"

namespace Korvane::Engine::Presentation::View::Menu {

class IKorMenuView : public virtual IKorInitializable,
                     public virtual IKorNamable,
                     public virtual IKorVisibility {
public:
    /// Whether the menu is the one to open with the scene, and to fall back to.
    virtual bool IsInitial() const = 0;
    virtual void SetIsInitial(bool isInitial) = 0;

    using IKorVisibility::Hide;
    using IKorVisibility::Show;
    virtual void Hide(bool isShowInitialMenu) = 0;
    virtual void HideAll() = 0;
    virtual void Show(bool isHideAllMenu) = 0;
};

class IKorMenuManager {
public:
    virtual ~IKorMenuManager() = default;

    /// The top of the stack; empty when no menu is open.
    virtual engine::Ref<IKorMenuView> RootMenu() const = 0;

    /// Pushes the menu, unless it is on top already. The menus below are deactivated, unless
    /// `isHideAllMenu` is false.
    void Show(engine::Ref<IKorMenuView> menu) { Show(menu, true); }
    virtual void Show(engine::Ref<IKorMenuView> menu, bool isHideAllMenu) = 0;

    /// Pops the top menu and brings back the one below. With none below, or when
    /// `isShowInitialMenu` is set, it shows the initial menu instead.
    void Hide() { Hide(false); }
    virtual void Hide(bool isShowInitialMenu) = 0;

    /// Deactivates every menu on the stack, but leaves them on it.
    virtual void HideAll() = 0;
};

namespace Events {

struct KorMenuEvents {
    /// `Menu` was pushed.
    struct OnShow : Engine::Events::KorBaseEngineEvent {
        engine::Ref<IKorMenuView> Menu;
    };
    /// A menu was popped, and `Menu` is the one now on top.
    struct OnHide : Engine::Events::KorBaseEngineEvent {
        engine::Ref<IKorMenuView> Menu;
    };
};

}  // namespace Events

}  // namespace Korvane::Engine::Presentation::View::Menu
