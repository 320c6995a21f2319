#include "config/custom_asset/kor_switch_configs.h"

#include "config/custom_asset/kor_custom_asset_config_ext.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

void KorSwitchConfigBase::Describe(engine::TypeBuilder<KorSwitchConfigBase>& type) {
    type.Base<KorCustomAssetConfigBase>().Abstract().Field(
        "isEnabled", &KorSwitchConfigBase::IsEnabled,
        engine::Mark::SerializeField | engine::Mark::JsonProperty);
}

void KorSwitchConfigBase::RegisterEventHandlers() {
    IsEnabled.Subscribe([this] { Extensions::KorCustomAssetConfigExt::Save(*this); })
        .AddTo(Disposables());
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
