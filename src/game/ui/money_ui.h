#pragma once

#include "game/locator/game_component.h"

namespace engine {
class Text;
}

namespace Korvane::Pellora {

/// The money counter.
class MoneyUI : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<MoneyUI>& type);

    /// Shortens large amounts: "999", "1.3k", "2m".
    void SetMoney(int money);

protected:
    void HandleStarted() override;
    void RegisterEventHandlers() override;

private:
    void OnMoneyAddedEvent();
    void ShowBalance();

    engine::Ref<engine::Text> text_;
};

}  // namespace Korvane::Pellora
