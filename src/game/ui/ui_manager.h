#pragma once

#include "game/ui/panels.h"

namespace engine {
class Canvas;
}

namespace Korvane::Pellora::UI {

/// Shows the panels that go with the state of the level, and asks once for a store rating.
class UIManager : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<UIManager>& type);

    float SettingValue = 0.0f;
    engine::Ref<engine::Canvas> WorldSpaceCanvas;
    engine::Ref<MainPanel> mainPanel;
    engine::Ref<GamePanel> gamePanel;
    engine::Ref<EndPanel> endPanel;
    engine::Ref<Panels::CommonPanel> commonPanel;

    void CloseEndPanel();

    /// Moves the label of something on the track to `WorldSpaceCanvas`, where it stands.
    void AdoptLabel(engine::Transform& label);

protected:
    void HandleStarted() override;
    void RegisterEventHandlers() override;

private:
    void OnStartEvent();
    void OnSuccessEvent();
};

}  // namespace Korvane::Pellora::UI
