#include "presentation/menus/kor_open_menu_parent.h"

#include "core/messaging/listen.h"

namespace Korvane::Engine::Presentation::View::Menu {

void KorOpenMenuParent::RegisterEventHandlers() {
    using Events::KorMenuEvents;

    UpdateParent();
    Listen<KorMenuEvents::OnShow>(*this, [this](const auto& message) { HandleOnShow(message); });
    Listen<KorMenuEvents::OnHide>(*this, [this](const auto& message) { HandleOnHide(message); });
}

void KorOpenMenuParent::UpdateParent() {
    const auto menu = MenuManager()->RootMenu().As<engine::Component>();
    if (menu && GetTransform().Parent() != &menu->GetTransform()) {
        GetTransform().SetParent(&menu->GetTransform());
    }
}

}  // namespace Korvane::Engine::Presentation::View::Menu
