#pragma once

#include "core/singleton/kor_scene_singleton_base.h"
#include "presentation/menus/menu_stack.h"

namespace Korvane::Engine::Presentation::View::Menu {

/// Makes a scene's menus from the templates under "Prefabs/Menu/", and opens and closes them as a
/// stack.
template <class TInstance, class TConcrete = TInstance>
class KorMenuManagerBase
    : public DesignPatterns::Singleton::KorSceneSingletonBase<TInstance, TConcrete>,
      public MenuStack {
    using Base = DesignPatterns::Singleton::KorSceneSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<KorMenuManagerBase>& type) {
        type.template Base<Base, IKorMenuManager>();
    }

protected:
    KorMenuManagerBase() = default;

    void HandleCreated() override {
        Base::HandleCreated();
        CreateMenus(this->GetTransform());
    }
    void HandleDrawGizmos() override { DrawStack(this->GetTransform().Position()); }
};

class KorMenuManager : public KorMenuManagerBase<IKorMenuManager, KorMenuManager> {};

/// For a component that works with a menu manager: the scene's own, unless it is given another.
class MenuManagerUser {
public:
    engine::Ref<IKorMenuManager> MenuManager() {
        if (!menuManager_) {
            menuManager_ = KorMenuManager::Instance();
        }
        return menuManager_;
    }
    void SetMenuManager(engine::Ref<IKorMenuManager> menuManager) { menuManager_ = menuManager; }

private:
    engine::Ref<IKorMenuManager> menuManager_;
};

}  // namespace Korvane::Engine::Presentation::View::Menu
