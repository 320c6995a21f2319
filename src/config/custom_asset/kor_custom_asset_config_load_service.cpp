#include "config/custom_asset/kor_custom_asset_config_load_service.h"

#include <fmt/core.h>

#include "config/custom_asset/kor_cache_json_converter.h"
#include "engine/storage/files.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset {

bool IKorCustomAssetConfigLoadService::CheckConfig() {
    if (Config()) {
        return true;
    }
    engine::Log::Error(
        fmt::format("The settings asset '{}' is missing, so no configuration is kept.",
                    Utils::KorCustomAssetConfigUtils::kServiceConfigPath));
    return false;
}

void IKorCustomAssetConfigLoadService::Restore(Model::KorCustomAssetConfigBase& asset) {
    const std::filesystem::path file = Config()->GetFilePath(asset);
    if (!std::filesystem::exists(file)) {
        return;
    }
    const Serialization::KorCustomAssetConfigLoadServiceConfigJsonConverter converter(Config());

    // Tried on a spare first, as a file that fails half way would leave the asset half overwritten.
    const std::unique_ptr<engine::Object> spare = asset.GetType().CreateObject();
    dynamic_cast<engine::Asset&>(*spare).SetAssetName(asset.AssetName());
    bool fits = false;
    engine::Guarded([&] { fits = converter.PopulateObjectAtPath(file, *spare); }, &asset);
    if (fits) {
        converter.PopulateObjectAtPath(file, asset);
    } else {
        engine::MoveAside(file);
    }
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset
