#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/kor_app_data_path.h"
#include "core/contracts/kor_contracts.h"
#include "engine/assets/asset.h"

namespace Korvane::Engine::Data::Configuration::Model {

/// The engine's simple JSON utility, or the JSON serializer with its default settings.
enum class KorJsonSerializerType { Engine, Json };

}  // namespace Korvane::Engine::Data::Configuration::Model

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

using Configuration::Model::KorJsonSerializerType;
using Data::Model::KorAppDataPath;

/// Where the cache files of the configuration assets lie, and what form they have.
class IKorCustomAssetConfigLoadServiceConfig : public virtual IKorRootPath {
public:
    virtual bool IsBinary() const = 0;
    virtual KorAppDataPath DataPath() const = 0;
    virtual KorJsonSerializerType JsonSerializerType() const = 0;
    virtual std::string Directory() const = 0;
    virtual std::string FileExtension() const = 0;

    /// Such as "KorAudioConfig_14230_.cache" under `RootPath`. Throws `Error` when that is empty.
    virtual std::filesystem::path GetFilePath(
        const engine::Asset& obj, const std::vector<std::string>& addons = {}) const = 0;
};

class KorCustomAssetConfigLoadServiceConfigBase
    : public engine::DataAsset,
      public virtual IKorCustomAssetConfigLoadServiceConfig {
public:
    static void Describe(engine::TypeBuilder<KorCustomAssetConfigLoadServiceConfigBase>& type);

    bool IsBinary() const override { return isBinary_; }
    KorAppDataPath DataPath() const override { return dataPath_; }
    KorJsonSerializerType JsonSerializerType() const override { return jsonSerializerType_; }
    std::string Directory() const override;
    std::string FileExtension() const override { return fileExtension_; }

    /// Worked out once, and again after it is set to nothing. `Resources` has none.
    std::string RootPath() const override;
    void SetRootPath(std::string rootPath) override { rootPath_ = std::move(rootPath); }

    std::filesystem::path GetFilePath(const engine::Asset& obj,
                                      const std::vector<std::string>& addons = {}) const override;

private:
    KorAppDataPath dataPath_ = KorAppDataPath::PersistentDataPath;
    KorJsonSerializerType jsonSerializerType_ = KorJsonSerializerType::Json;
    bool isBinary_ = true;
    std::vector<std::string> directoryNames_ = {"Data", "Configuration"};
    std::string fileExtension_ = ".cache";

    mutable std::string directory_;
    mutable std::string rootPath_;
};

class KorCustomAssetConfigLoadServiceConfig : public KorCustomAssetConfigLoadServiceConfigBase {};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
