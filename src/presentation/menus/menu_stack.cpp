#include "presentation/menus/menu_stack.h"

#include <ranges>

#include <fmt/core.h>

#include "core/extensions/kor_render_ext.h"
#include "core/messaging/kor_message_bus.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"

namespace Korvane::Engine::Presentation::View::Menu {

using engine::Ref;
using Events::KorMenuEvents;

namespace {

constexpr std::string_view kMenuFolder = "Prefabs/Menu/";

void SetMenuActive(Ref<IKorMenuView> menu, bool active) {
    if (const auto component = menu.As<engine::Component>()) {
        component->GetSceneObject().SetActive(active);
    }
}

}  // namespace

Ref<IKorMenuView> MenuStack::RootMenu() const {
    return menuStack_.empty() ? nullptr : menuStack_.back();
}

void MenuStack::Show(Ref<IKorMenuView> menu, bool isHideAllMenu) {
    if (!menu) {
        return;
    }
    if (menu == RootMenu()) {
        ActivateMenu(menu);
        return;
    }
    if (isHideAllMenu) {
        HideAll();
    }
    ActivateMenu(menu);
    menuStack_.push_back(menu);
    Reactive::KorMessageBus::Publish(KorMenuEvents::OnShow{.Menu = menu});
}

void MenuStack::Hide(bool isShowInitialMenu) {
    if (menuStack_.empty()) {
        return;
    }
    const Ref<IKorMenuView> popped = menuStack_.back();
    menuStack_.pop_back();
    SetMenuActive(popped, false);

    if (menuStack_.empty() || isShowInitialMenu) {
        Show(initialMenu_);
    } else {
        ActivateMenu(RootMenu());
        Reactive::KorMessageBus::Publish(KorMenuEvents::OnHide{.Menu = RootMenu()});
    }
}

void MenuStack::HideAll() {
    // A copy, as a menu may open or close another when it is disabled.
    for (const Ref<IKorMenuView>& menu : std::vector(menuStack_)) {
        SetMenuActive(menu, false);
    }
}

void MenuStack::ActivateMenu(Ref<IKorMenuView> menu) {
    SetMenuActive(menu, true);
}

void MenuStack::CreateMenus(engine::Transform& parent) {
    for (const auto& source : engine::Assets::LoadAll<engine::Template>(kMenuFolder)) {
        if (!source->Root().GetComponent<IKorMenuView>()) {
            engine::Log::Error(
                fmt::format("The menu template '{}' has no menu view.", source->AssetPath()));
            continue;
        }
        const auto menu = source->Instantiate(&parent)->GetComponent<IKorMenuView>();
        if (!initialMenu_ && menu->IsInitial()) {
            menu->Show();
            initialMenu_ = menu;
        } else {
            SetMenuActive(menu, false);
        }
    }
}

void MenuStack::DrawStack(const engine::Vec3& position) const {
    constexpr int kFontSize = 25;
    int index = 0;
    for (const Ref<IKorMenuView>& menu : menuStack_ | std::views::reverse) {
        const std::string& name = menu.As<engine::Component>()->GetSceneObject().Name();
        Extensions::KorDebugTextExt::DrawText(fmt::format("Index: {0} Name: {1}", index, name),
                                              position, engine::kWhite, kFontSize,
                                              static_cast<float>(kFontSize * index));
        ++index;
    }
}

}  // namespace Korvane::Engine::Presentation::View::Menu
