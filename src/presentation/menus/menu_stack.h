#pragma once

#include <vector>

#include "engine/scene/transform.h"
#include "presentation/menus/kor_menu_contracts.h"

namespace Korvane::Engine::Presentation::View::Menu {

/// All of a menu manager that does not depend on which singleton it is.
class MenuStack : public virtual IKorMenuManager {
public:
    using IKorMenuManager::Hide;
    using IKorMenuManager::Show;

    engine::Ref<IKorMenuView> RootMenu() const override;
    void Show(engine::Ref<IKorMenuView> menu, bool isHideAllMenu) override;
    void Hide(bool isShowInitialMenu) override;
    void HideAll() override;

    static void ActivateMenu(engine::Ref<IKorMenuView> menu);

protected:
    /// Makes one of each menu template under `parent`, and shows the first that is initial.
    void CreateMenus(engine::Transform& parent);

    void DrawStack(const engine::Vec3& position) const;

private:
    /// The top is last.
    std::vector<engine::Ref<IKorMenuView>> menuStack_;
    engine::Ref<IKorMenuView> initialMenu_;
};

}  // namespace Korvane::Engine::Presentation::View::Menu
