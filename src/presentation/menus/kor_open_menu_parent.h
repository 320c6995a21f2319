#pragma once

#include "presentation/menus/kor_menu_manager.h"

namespace Korvane::Engine::Presentation::View::Menu {

/// Keeps its object under whichever menu is on top, so that it shows in all of them.
class KorOpenMenuParent : public engine::Component, public MenuManagerUser {
protected:
    void HandleCreated() override { RegisterEventHandlers(); }

    virtual void RegisterEventHandlers();
    virtual void HandleOnHide(const Events::KorMenuEvents::OnHide& /*message*/) { UpdateParent(); }
    virtual void HandleOnShow(const Events::KorMenuEvents::OnShow& /*message*/) { UpdateParent(); }
    virtual void UpdateParent();
};

}  // namespace Korvane::Engine::Presentation::View::Menu
