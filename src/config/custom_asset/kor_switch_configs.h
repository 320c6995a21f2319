#pragma once

#include "config/custom_asset/kor_custom_asset_config_base.h"
#include "engine/reactive/observable_value.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

/// One switch of the player's, which is saved when it is initialised and whenever it changes.
class KorSwitchConfigBase : public KorCustomAssetConfigBase {
public:
    static void Describe(engine::TypeBuilder<KorSwitchConfigBase>& type);

    engine::ObservableValue<bool> IsEnabled{true};

protected:
    KorSwitchConfigBase() = default;

    void RegisterEventHandlers() override;
};

class KorAudioConfig : public KorSwitchConfigBase {};

class KorVibrationConfig : public KorSwitchConfigBase {};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
