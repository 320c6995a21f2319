#pragma once

#include <ranges>
#include <utility>

#include "config/custom_asset/kor_custom_asset_config_base.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Extensions::KorCustomAssetConfigExt {

/// A lazy view of references to configuration assets, without those called "Default".
template <std::ranges::viewable_range Configs>
auto IgnoreDefaults(Configs&& source) {
    return std::forward<Configs>(source) |
           std::views::filter([](const auto& config) { return !config->IsDefault(); });
}

template <std::ranges::viewable_range Configs>
auto IgnoreDefaultsByBase(Configs&& source) {
    return IgnoreDefaults(std::forward<Configs>(source));
}

/// Has the save service write the asset's cache file.
void Save(const Model::KorCustomAssetConfigBase& config);

}  // namespace
   // Korvane::Engine::Data::Configuration::CustomAsset::Extensions::KorCustomAssetConfigExt
