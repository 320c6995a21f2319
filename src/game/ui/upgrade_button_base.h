/*
 * Keeps the state of an upgrade button and splits its work so that a derived class can change what
 * a click, a change of money or the upgrade itself does, while price, check and payment stay
 * private. The tweens and the initial scale serve the click animation.
 */
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/data/upgrade_button_type.h"
#include "game/locator/game_component.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Korvane::Pellora::UI::UpgradeButtons {

/// Sells the next level of one upgrade, and is locked while the balance does not cover it.
class UpgradeButtonBase : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<UpgradeButtonBase>& type);

    // Static, so one signal serves all the buttons and a listener needs no particular one.
    static engine::Signal<>& freeUpgradeCompletedEvent();

    // Gives the result of the last SetLockStatus(); the balance is not checked again here.
    bool IsLocked() const { return isLocked_; }

    virtual void OnCLick();
    void SetLevelText(std::string text);
    void SetPriceText(std::string text);

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void RegisterEventHandlers() override;

    virtual void OnMoneyUpdated();
    virtual void Upgrade();

private:
    int UpgradeLevel() const;
    int Price() const;
    bool IsAffordable() const;
    void SetLockStatus(bool isLocked);
    void UpdateTexts();
    void AnimateClick();
    void Purchase();

    // Selects the stored level, the cost and the event published after a purchase.
    UpgradeButtonType upgradeButtonType_ = UpgradeButtonType::DamageUpgrade;
    engine::Ref<engine::Text> levelText_;
    engine::Ref<engine::Text> priceText_;
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Button> button_;
    engine::Vec3 initialScale_{1.0f};
    engine::Tween fadeTween_;
    engine::Tween scaleTween_;
    bool isLocked_ = false;
};

}  // namespace Korvane::Pellora::UI::UpgradeButtons
