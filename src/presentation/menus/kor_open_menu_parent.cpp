#include "presentation/menus/kor_open_menu_parent.h"

#include "core/messaging/kor_message_bus.h"

namespace Korvane::Engine::Presentation::View::Menu {

void KorOpenMenuParent::RegisterEventHandlers() {
    using Events::KorMenuEvents;
    using Reactive::KorMessageBus::OnEvent;

    UpdateParent();
    OnEvent<KorMenuEvents::OnShow>()
        .Subscribe([this](const KorMenuEvents::OnShow& message) { HandleOnShow(message); })
        .AddTo(Lifetime());
    OnEvent<KorMenuEvents::OnHide>()
        .Subscribe([this](const KorMenuEvents::OnHide& message) { HandleOnHide(message); })
        .AddTo(Lifetime());
}

void KorOpenMenuParent::UpdateParent() {
    const auto menu = MenuManager()->RootMenu().As<engine::Component>();
    if (menu && GetTransform().Parent() != &menu->GetTransform()) {
        GetTransform().SetParent(&menu->GetTransform());
    }
}

}  // namespace Korvane::Engine::Presentation::View::Menu
