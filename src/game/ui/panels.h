#pragma once

#include "game/locator/game_component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace Korvane::Pellora {

namespace UI::Panels {

/// A part of the screen that is switched on and off by the canvas group on its object.
class Panel : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<Panel>& /*type*/) {}

    void SetActiveImmediately(bool isActive);
    virtual void SetActiveSmooth(bool isActive, float duration);

protected:
    void HandleCreated() override { TakeCanvasGroup(); }

private:
    void TakeCanvasGroup();

    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

/// Shown throughout.
class CommonPanel : public Panel {
public:
    static void Describe(engine::TypeBuilder<CommonPanel>& type);

protected:
    void HandleStarted() override;

private:
    engine::Ref<engine::Text> text_;
};

}  // namespace UI::Panels

/// Shown until the level starts.
class MainPanel : public UI::Panels::Panel {};

/// Shown during the run.
class GamePanel : public UI::Panels::Panel {};

/// Shown from the success until the reward is claimed.
class EndPanel : public UI::Panels::Panel {
public:
    static void Describe(engine::TypeBuilder<EndPanel>& type);

    float SettingValue = 0.0f;
    engine::Ref<engine::SceneObject> CompleteScreen;
    engine::Ref<engine::Transform> GlowImage;
    engine::Ref<engine::Text> EndMoneyText;

    void SetEndMoneyText(int money);
    void EnableSuccessScreen();
};

}  // namespace Korvane::Pellora
