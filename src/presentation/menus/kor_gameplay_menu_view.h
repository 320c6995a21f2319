#pragma once

#include "presentation/menus/kor_menu_view.h"

namespace Korvane::Engine::Presentation::View::Menu::Game {

class IKorGameplayMenuView : public virtual IKorMenuView {};

/// What is on the screen during play, and so the initial menu unless data says otherwise.
template <class TInstance, class TConcrete = TInstance>
class KorGameplayMenuViewBase : public KorMenuView<TInstance, TConcrete>,
                                public IKorGameplayMenuView {
public:
    static void Describe(engine::TypeBuilder<KorGameplayMenuViewBase>& type) {
        type.template Base<KorMenuView<TInstance, TConcrete>, IKorGameplayMenuView>();
    }

protected:
    KorGameplayMenuViewBase() : KorMenuView<TInstance, TConcrete>(/*isInitial=*/true) {}
};

class KorGameplayMenuView
    : public KorGameplayMenuViewBase<IKorGameplayMenuView, KorGameplayMenuView> {};

}  // namespace Korvane::Engine::Presentation::View::Menu::Game
