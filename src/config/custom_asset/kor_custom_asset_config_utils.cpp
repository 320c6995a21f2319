#include "config/custom_asset/kor_custom_asset_config_utils.h"

#include <algorithm>

#include "config/custom_asset/kor_custom_asset_config_ext.h"
#include "engine/assets/assets.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Utils::KorCustomAssetConfigUtils {

namespace {

ConfigList WithoutDefaults(const ConfigList& configs) {
    auto kept = Extensions::KorCustomAssetConfigExt::IgnoreDefaultsByBase(configs);
    return {kept.begin(), kept.end()};
}

}  // namespace

engine::Ref<Model::KorCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig() {
    return engine::Assets::Load<Model::KorCustomAssetConfigLoadServiceConfigBase>(
        kServiceConfigPath);
}

ConfigList GetResourcesConfigs() {
    return WithoutDefaults(engine::Assets::LoadAll<Model::KorCustomAssetConfigBase>(kFolder));
}

ConfigList GetLoadedConfigs() {
    return WithoutDefaults(engine::Assets::Loaded<Model::KorCustomAssetConfigBase>());
}

ConfigList GetConfigs() {
    ConfigList configs = GetResourcesConfigs();
    for (const auto& config : GetLoadedConfigs()) {
        if (std::ranges::find(configs, config) == configs.end()) {
            configs.push_back(config);
        }
    }
    return configs;
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Utils::KorCustomAssetConfigUtils
