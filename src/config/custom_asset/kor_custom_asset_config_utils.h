#pragma once

#include <string_view>
#include <vector>

#include "config/custom_asset/kor_custom_asset_config_base.h"
#include "config/custom_asset/kor_load_service_config.h"

/// Finds configuration assets, leaving out those called "Default".
namespace Korvane::Engine::Data::Configuration::CustomAsset::Utils::KorCustomAssetConfigUtils {

using ConfigList = std::vector<engine::Ref<Model::KorCustomAssetConfigBase>>;

inline constexpr std::string_view DefaultConfigName = "Default";
inline constexpr std::string_view kFolder = "Data/Configuration";
inline constexpr std::string_view kServiceConfigPath =
    "Data/Configuration/KorCustomAssetConfigServiceConfig";

/// Empty when the asset is missing.
engine::Ref<Model::KorCustomAssetConfigLoadServiceConfigBase> LoadServiceConfig();

/// Loads those in `kFolder`.
ConfigList GetResourcesConfigs();

/// Those that have been loaded or made so far.
ConfigList GetLoadedConfigs();

/// Both kinds, in that order, each asset once.
ConfigList GetConfigs();

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Utils::KorCustomAssetConfigUtils
