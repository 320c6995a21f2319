/*
 * Runs a button that sells one upgrade: it shows the level and price, locks itself while the
 * balance is too small, and on a click pays and raises the level. Level, price and balance are
 * read afresh from the managers and the economy settings, so none of them is kept here. Money
 * events lead to OnMoneyUpdated(), which renews lock and texts; a click goes through OnCLick() to
 * Upgrade() and Purchase(). Purchase() relies on the check that Upgrade() makes before calling it.
 */
#include "game/ui/upgrade_button_base.h"

#include <utility>

#include "engine/base/launch.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/data_manager.h"
#include "game/economy/economy_settings.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/feedback.h"

namespace Korvane::Pellora::UI::UpgradeButtons {

namespace Tweens = engine::Tweens;

namespace {

constexpr float kDipSeconds = 0.1f;

// Gives the signal a type of its own for PerLaunch to be asked by.
struct FreeUpgradeCompleted : engine::Signal<> {};

engine::Tween Dip(const engine::Tween& down, const engine::Tween& up) {
    return Tweens::Sequence()
        .Append(down.WithEase(engine::Ease::OutQuart))
        .Append(up.WithEase(engine::Ease::OutQuart));
}

}  // namespace

void UpgradeButtonBase::Describe(engine::TypeBuilder<UpgradeButtonBase>& type) {
    type.Field("upgradeButtonType", &UpgradeButtonBase::upgradeButtonType_)
        .Field("levelText", &UpgradeButtonBase::levelText_)
        .Field("priceText", &UpgradeButtonBase::priceText_);
}

engine::Signal<>& UpgradeButtonBase::freeUpgradeCompletedEvent() {
    return engine::PerLaunch<FreeUpgradeCompleted>();
}

void UpgradeButtonBase::HandleCreated() {
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
    // Kept before a click can animate the scale, as the size that AnimateClick() returns to.
    initialScale_ = GetTransform().LocalScale();
    button_ = GetComponent<engine::Button>();
    button_->Clicked().Subscribe([this] { OnCLick(); }).AddTo(Disposables());
}

void UpgradeButtonBase::HandleStarted() {
    GameComponent::HandleStarted();
    OnMoneyUpdated();
}

void UpgradeButtonBase::RegisterEventHandlers() {
    Subscribe<TavCoreEvents::OnMoneyAdded>([this] { OnMoneyUpdated(); });
    Subscribe<TavCoreEvents::OnMoneyDecreased>([this] { OnMoneyUpdated(); });
}

void UpgradeButtonBase::OnMoneyUpdated() {
    SetLockStatus(!IsAffordable());
    UpdateTexts();
}

void UpgradeButtonBase::OnCLick() {
    if (Singleton::Instance()->LevelManager()->IsLevelBeingCreated) {
        return;
    }
    // Checks again at the moment of the click, and also resets the alpha to 1 for the dip that
    // follows if the price can be paid.
    SetLockStatus(!IsAffordable());
    if (!isLocked_) {
        AnimateClick();
    }
    Upgrade();
}

void UpgradeButtonBase::Upgrade() {
    if (IsAffordable()) {
        Purchase();
    }
    UpdateTexts();
    Feedback::Vibrate();
}

void UpgradeButtonBase::Purchase() {
    // Read before the level is stored, because Price() is worked out from the stored level and
    // would then give the cost of the next one.
    const int price = Price();
    // The level comes first, so that whoever hears of the payment sees the next price.
    Singleton::Instance()->DataManager()->SetUpgradeButtonLevel(upgradeButtonType_);
    Singleton::Instance()->LevelManager()->DecreaseMoney(price);
    if (upgradeButtonType_ == UpgradeButtonType::BeadCountUpgrade) {
        KorMessageBus::Publish<TavCoreEvents::OnBeadCountUpgraded>();
    } else {
        KorMessageBus::Publish<TavCoreEvents::OnDamageUpgraded>();
    }
}

int UpgradeButtonBase::UpgradeLevel() const {
    return Singleton::Instance()->DataManager()->GetUpgradeButtonLevel(upgradeButtonType_);
}

int UpgradeButtonBase::Price() const {
    return Core::Money::EconomySettings::GetUpgradeCost(upgradeButtonType_, UpgradeLevel());
}

bool UpgradeButtonBase::IsAffordable() const {
    // A balance equal to the price is enough: at a price of 50, a balance of 50 buys and 49 does
    // not.
    return Singleton::Instance()->DataManager()->Money() >= Price();
}

void UpgradeButtonBase::SetLockStatus(bool isLocked) {
    isLocked_ = isLocked;
    // A dip still running would go on changing the alpha and end at 1, even on a button that is
    // being locked at 0.9.
    fadeTween_.Kill();
    canvasGroup_->Alpha = isLocked ? 0.9f : 1.0f;
    button_->SetInteractable(!isLocked);
}

void UpgradeButtonBase::UpdateTexts() {
    SetLevelText(std::to_string(UpgradeLevel()));
    SetPriceText(std::to_string(Price()));
}

void UpgradeButtonBase::SetLevelText(std::string text) {
    levelText_->SetText(std::move(text));
}

void UpgradeButtonBase::SetPriceText(std::string text) {
    priceText_->SetText(std::move(text));
}

void UpgradeButtonBase::AnimateClick() {
    fadeTween_.Kill();
    fadeTween_ = Dip(Tweens::Fade(*canvasGroup_, 0.75f, kDipSeconds),
                     Tweens::Fade(*canvasGroup_, 1.0f, kDipSeconds));
    scaleTween_.Kill();
    // Both targets derive from initialScale_ and not from the current scale, so quick clicks do
    // not shrink the button bit by bit: from 1 it dips to 0.95 and comes back to 1.
    scaleTween_ = Dip(Tweens::Scale(GetTransform(), initialScale_ * 0.95f, kDipSeconds),
                      Tweens::Scale(GetTransform(), initialScale_, kDipSeconds));
}

}  // namespace Korvane::Pellora::UI::UpgradeButtons
