#pragma once

#include <fmt/core.h>

#include "config/custom_asset/kor_custom_asset_config_locator.h"
#include "config/custom_asset/kor_switch_configs.h"
#include "presentation/menus/kor_game_settings_menu_item_button_view.h"
#include "presentation/menus/kor_menu_panel_view_base.h"
#include "presentation/views/kor_button_view_base.h"
#include "presentation/views/punched_click.h"

namespace Korvane::Engine::Presentation::View::Menu::Game::Settings {

/// The panel with the sound and vibration switches, which live in their configuration assets.
template <class TInstance, class TConcrete = TInstance>
class KorGameSettingsMenuViewBase : public KorMenuPanelViewBase<TInstance, TConcrete> {
    using KorAudioConfig = Data::Configuration::CustomAsset::Model::KorAudioConfig;
    using KorVibrationConfig = Data::Configuration::CustomAsset::Model::KorVibrationConfig;

public:
    static void Describe(engine::TypeBuilder<KorGameSettingsMenuViewBase>& type) {
        type.template Base<KorMenuPanelViewBase<TInstance, TConcrete>>()
            .Field("CloseButton", &KorGameSettingsMenuViewBase::CloseButton)
            .Field("AudioView", &KorGameSettingsMenuViewBase::AudioView)
            .Field("VibrationView", &KorGameSettingsMenuViewBase::VibrationView);
    }

    // Any of these may be absent.
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<KorGameSettingsMenuItemButtonView> AudioView;
    engine::Ref<KorGameSettingsMenuItemButtonView> VibrationView;

    engine::Ref<KorAudioConfig> AudioConfig() { return Located(audioConfig_); }
    engine::Ref<KorVibrationConfig> VibrationConfig() { return Located(vibrationConfig_); }

protected:
    KorGameSettingsMenuViewBase() = default;

    void HandleStarted() override { RegisterEventHandlers(); }

    virtual void RegisterEventHandlers() {
        if (AudioView) {
            Bind(AudioView, AudioConfig());
        }
        if (VibrationView) {
            Bind(VibrationView, VibrationConfig());
        }
        if (CloseButton) {
            OnPunchedClick(*this, *CloseButton, CloseButton->GetTransform(), [this] {
                // A second click's punch can end after the first has closed the panel.
                if (this->IsActiveAndEnabled()) {
                    this->Hide();
                }
            });
        }
    }

private:
    template <class Config>
    static engine::Ref<Config> Located(engine::Ref<Config>& config) {
        if (!config) {
            config = Data::Configuration::CustomAsset::KorCustomAssetConfigLocator::Instance()
                         ->Get<Config>();
        }
        return config;
    }

    template <class Config>
    void Bind(engine::Ref<KorGameSettingsMenuItemButtonView> item, engine::Ref<Config> config) {
        if (!config) {
            engine::Log::Error(fmt::format("There is no {} asset, so its switch does nothing.",
                                           engine::TypeOf<Config>().Name),
                               item.Get());
            return;
        }
        item->SetIsOn(config->IsEnabled.Value());
        OnPunchedClick(*this, *item->Button, item->GetTransform(), [item, config] {
            config->IsEnabled.SetValue(!config->IsEnabled.Value());
            item->SetIsOn(config->IsEnabled.Value());
        });
    }

    engine::Ref<KorAudioConfig> audioConfig_;
    engine::Ref<KorVibrationConfig> vibrationConfig_;
};

class KorGameSettingsMenuView : public KorGameSettingsMenuViewBase<KorGameSettingsMenuView> {};

/// The button that opens the settings menu.
class KorGameSettingsMenuButtonView : public KorButtonViewBase {
protected:
    void HandleOnClick() override { KorGameSettingsMenuView::Instance()->Show(); }
};

}  // namespace Korvane::Engine::Presentation::View::Menu::Game::Settings
