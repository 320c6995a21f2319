#include "config/custom_asset/kor_custom_asset_config_ext.h"

#include "config/custom_asset/kor_custom_asset_config_save_service.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Extensions::KorCustomAssetConfigExt {

void Save(const Model::KorCustomAssetConfigBase& config) {
    KorCustomAssetConfigSaveService::Instance()->Save(config);
}

}  // namespace
   // Korvane::Engine::Data::Configuration::CustomAsset::Extensions::KorCustomAssetConfigExt
