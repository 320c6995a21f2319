/*
 * Registers the configuration types and their launch step with the engine's registry, on top of
 * the core types.
 */
#include "config/register_types.h"

#include "config/app_config/kor_app_config_loader.h"
#include "config/custom_asset/kor_custom_asset_config_locator.h"
#include "config/custom_asset/kor_custom_asset_config_save_service.h"
#include "config/custom_asset/kor_switch_configs.h"
#include "config/json/kor_converter_initializer.h"
#include "core/register_types.h"

namespace Korvane {

void RegisterConfigTypes(engine::TypeRegistry& types) {
    using namespace Engine::Data::Configuration::CustomAsset;

    // Includes the core registration, so calling this one function covers both sets.
    RegisterCoreTypes(types);
    // Passes the function itself, leaving the call to the registry, so the converters are not set
    // up by the time this returns.
    types.AddLaunchStep(&Json::Converter::KorConverterInitializer::Init);
    types.Add<Engine::Data::Configuration::AppConfig::KorAppConfigLoader>();
    types.Add<Model::KorAudioConfig, Model::KorVibrationConfig,
              Model::KorCustomAssetConfigLoadServiceConfig, KorCustomAssetConfigLoadService,
              KorCustomAssetConfigLocator, KorCustomAssetConfigSaveService>();
}

}  // namespace Korvane
