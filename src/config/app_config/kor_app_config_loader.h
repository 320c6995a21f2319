#pragma once

#include <memory>

#include "config/app_config/kor_app_config_base.h"
#include "engine/base/generator.h"
#include "engine/scene/component.h"
#include "engine/serialization/json_text.h"

namespace Korvane::Engine::Data::Configuration::AppConfig {

/// A component beside the loader that receives the app configs.
class IKorConfigLoader {
public:
    virtual ~IKorConfigLoader() = default;

    virtual std::shared_ptr<Model::KorAppConfigBase<>> Config() const = 0;
    virtual void SetConfig(std::shared_ptr<Model::KorAppConfigBase<>> config) = 0;

    /// Called after `SetConfig` when nothing was stored.
    virtual void LoadDefaults() = 0;
};

/// Reads the app configs from the preferences when it is created, and writes them back on pause.
class KorAppConfigLoader : public engine::Component {
public:
    /// One config of each concrete class, stored or else new, each given to the receivers first.
    static engine::Generator<engine::AnyRecord> GetConfigs();

    static void LoadConfigs();

    /// All configs share one entry, and the later one wins where two have a member of one name.
    static void SaveConfigs();

protected:
    void HandleCreated() override { LoadConfigs(); }
    void HandlePause(bool isPaused) override;
};

}  // namespace Korvane::Engine::Data::Configuration::AppConfig
