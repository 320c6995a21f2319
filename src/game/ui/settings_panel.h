/*
 * Lets the player flip two settings on a panel, and opens or closes that panel from a separate
 * component. SettingsPanel inherits its fading from Panel, while SettingsUI holds a reference to
 * it and calls its public OnStartEvent() on opening.
 */
#pragma once

#include "game/ui/panels.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Korvane::Pellora::UI::Panels {

/// The sound and haptic switches.
class SettingsPanel : public Panel {
public:
    static void Describe(engine::TypeBuilder<SettingsPanel>& type);

    engine::Ref<engine::Sprite> HapticOnTexture;
    engine::Ref<engine::Sprite> HapticOffTexture;
    engine::Ref<engine::Sprite> SoundOnTexture;
    engine::Ref<engine::Sprite> SoundOffTexture;
    engine::Ref<engine::Image> SoundImage;
    engine::Ref<engine::Image> HapticImage;
    // Both defaults hold until OnStartEvent() copies the stored values over them.
    bool IsHapticOn = true;
    bool IsSoundOn = true;

    void ToggleHaptic();
    void ToggleSound();

    /// Shows the stored switches.
    void OnStartEvent();

protected:
    void RegisterEventHandlers() override;

private:
    void ShowSwitches();
    void StoreSwitches();
};

/// Opens and closes the settings panel.
class SettingsUI : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SettingsUI>& type);

    engine::Ref<engine::Text> LevelText;
    // Bears the name of its type, hence the Panels:: in front of the type.
    engine::Ref<Panels::SettingsPanel> SettingsPanel;

    void OpenSettingsPanel();
    void CloseSettingsPanel();
};

}  // namespace Korvane::Pellora::UI::Panels
