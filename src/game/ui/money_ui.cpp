/*
 * Writes the current balance into a text, once when the component starts and again on each of the
 * two money events. ShowBalance() reads the amount afresh from the data manager, so the events
 * need to carry nothing and no balance is kept here. Shorten() cuts large amounts to a few
 * characters.
 */
#include "game/ui/money_ui.h"

#include <fmt/core.h>

#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/feedback.h"

namespace Korvane::Pellora {

namespace {

std::string Shorten(int money) {
    if (money >= 1'000'000) {
        // Drops the rest instead of rounding: 1,999,999 shows as "1m".
        return fmt::format("{}m", money / 1'000'000);
    }
    if (money >= 1000) {
        // In whole numbers, since a float would round 1150 down.
        const int hundreds = (money + 50) / 100;
        // Counts in tenths of a thousand: 1150 gives (1150 + 50) / 100 = 12, shown as "1.2k".
        return fmt::format("{}.{}k", hundreds / 10, hundreds % 10);
    }
    return std::to_string(money);
}

}  // namespace

void MoneyUI::Describe(engine::TypeBuilder<MoneyUI>& type) {
    type.Field("text", &MoneyUI::text_);
}

void MoneyUI::SetMoney(int money) {
    text_->SetText(Shorten(money));
}

void MoneyUI::HandleStarted() {
    GameComponent::HandleStarted();
    ShowBalance();
}

void MoneyUI::RegisterEventHandlers() {
    Subscribe<TavCoreEvents::OnMoneyAdded>([this] { OnMoneyAddedEvent(); });
    Subscribe<TavCoreEvents::OnMoneyDecreased>([this] { ShowBalance(); });
}

void MoneyUI::OnMoneyAddedEvent() {
    Feedback::Pulse(text_->GetTransform(), 1.1f, 0.2f);
    ShowBalance();
}

void MoneyUI::ShowBalance() {
    SetMoney(Singleton::Instance()->DataManager()->Money());
}

}  // namespace Korvane::Pellora
