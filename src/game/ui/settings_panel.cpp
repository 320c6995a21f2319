/*
 * Shows the sound and haptic switches and passes each change on to the data manager. The panel
 * works on its own copies of the two flags: OnStartEvent() loads them, a toggle flips one, and
 * StoreSwitches() redraws both images and writes both flags back. SettingsUI fades the panel in
 * and out and reloads the flags on each opening.
 */
#include "game/ui/settings_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/feedback.h"

namespace Korvane::Pellora::UI::Panels {

namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void SettingsPanel::Describe(engine::TypeBuilder<SettingsPanel>& type) {
    type.Base<Panel>()
        .Field("HapticOnTexture", &SettingsPanel::HapticOnTexture)
        .Field("HapticOffTexture", &SettingsPanel::HapticOffTexture)
        .Field("SoundOnTexture", &SettingsPanel::SoundOnTexture)
        .Field("SoundOffTexture", &SettingsPanel::SoundOffTexture)
        .Field("SoundImage", &SettingsPanel::SoundImage)
        .Field("HapticImage", &SettingsPanel::HapticImage)
        .Method("ToggleHaptic", &SettingsPanel::ToggleHaptic)
        .Method("ToggleSound", &SettingsPanel::ToggleSound);
}

void SettingsPanel::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>([this] { OnStartEvent(); });
}

void SettingsPanel::OnStartEvent() {
    const Data::DataManager& stored = *Singleton::Instance()->DataManager();
    IsHapticOn = stored.IsHapticOn();
    IsSoundOn = stored.IsSoundOn();
    ShowSwitches();
}

void SettingsPanel::ToggleHaptic() {
    IsHapticOn = !IsHapticOn;
    StoreSwitches();
}

void SettingsPanel::ToggleSound() {
    IsSoundOn = !IsSoundOn;
    StoreSwitches();
}

void SettingsPanel::ShowSwitches() {
    HapticImage->Sprite = IsHapticOn ? HapticOnTexture : HapticOffTexture;
    SoundImage->Sprite = IsSoundOn ? SoundOnTexture : SoundOffTexture;
}

void SettingsPanel::StoreSwitches() {
    ShowSwitches();
    // Both flags go out together, so a toggle relies on the other copy having been loaded from the
    // store; otherwise it would write that flag's default.
    Singleton::Instance()->DataManager()->SetSettings(IsHapticOn, IsSoundOn);
}

void SettingsUI::Describe(engine::TypeBuilder<SettingsUI>& type) {
    type.Field("LevelText", &SettingsUI::LevelText)
        .Field("SettingsPanel", &SettingsUI::SettingsPanel)
        .Method("OpenSettingsPanel", &SettingsUI::OpenSettingsPanel)
        .Method("CloseSettingsPanel", &SettingsUI::CloseSettingsPanel);
}

void SettingsUI::OpenSettingsPanel() {
    SettingsPanel->SetActiveSmooth(true, kFadeSeconds);
    // Loads the stored flags again, so what the panel shows does not depend on a level start
    // having reached it.
    SettingsPanel->OnStartEvent();
    // Gets half of the fade time: 0.4 / 2 = 0.2 seconds.
    Feedback::Pulse(SettingsPanel->GetTransform(), 1.1f, kFadeSeconds / 2.0f);
}

void SettingsUI::CloseSettingsPanel() {
    // The object stays active through the fade and is switched off when it completes.
    SettingsPanel->SetActiveSmooth(false, kFadeSeconds);
    Feedback::Pulse(SettingsPanel->GetTransform(), 0.0f, kFadeSeconds / 2.0f);
}

}  // namespace Korvane::Pellora::UI::Panels
