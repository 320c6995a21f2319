#pragma once

#include <optional>

#include "config/custom_asset/kor_cache_json_writer.h"
#include "config/custom_asset/kor_custom_asset_config_load_service.h"
#include "core/utils/kor_file_util.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset {

class IKorCustomAssetConfigSaveService : public virtual IKorInitializable,
                                         public virtual IKorNamable {
public:
    /// Creates or replaces the asset's cache file. Throws `IoError`.
    virtual void Save(const Model::KorCustomAssetConfigBase& config) = 0;

    // These cover every asset that the load service has seen.
    virtual void SaveAll() = 0;
    virtual void DeleteAllSave() = 0;
    /// Deletes the files, then resets the assets.
    virtual void HardReset() = 0;
};

/// Writes and deletes the cache files. It needs the load service on its own object.
template <class TInstance, class TConcrete = TInstance>
class KorCustomAssetConfigSaveServiceBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKorCustomAssetConfigSaveService {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;

public:
    using JsonWriter = IO::KorCustomAssetConfigLoadServiceConfigJsonWriter;

    static void Describe(engine::TypeBuilder<KorCustomAssetConfigSaveServiceBase>& type) {
        type.template Base<Singleton, IKorCustomAssetConfigSaveService>();
    }

    engine::Ref<KorCustomAssetConfigLoadService> LoadService() {
        if (!loadService_) {
            loadService_ = this->template GetComponent<KorCustomAssetConfigLoadService>();
        }
        return loadService_;
    }
    void SetLoadService(engine::Ref<KorCustomAssetConfigLoadService> service) {
        loadService_ = service;
    }

    /// One over the load service's configuration, unless another has been set.
    JsonWriter ConfigJsonWriter() {
        return configJsonWriter_ ? *configJsonWriter_ : JsonWriter(LoadService()->Config());
    }
    void SetConfigJsonWriter(const JsonWriter& writer) { configJsonWriter_ = writer; }

    void Save(const Model::KorCustomAssetConfigBase& config) override {
        if (CanNameFiles()) {
            ConfigJsonWriter().Write(LoadService()->Config()->GetFilePath(config), config);
        }
    }

    void SaveAll() override {
        if (CanNameFiles()) {
            LoadService()->Foreach([this](const auto& config, const auto& path) {
                ConfigJsonWriter().Write(path, config);
            });
        }
    }

    void DeleteAllSave() override {
        if (CanNameFiles()) {
            LoadService()->Foreach([](const auto& /*config*/, const auto& path) {
                Korvane::Utils::KorFileUtil::DeleteFileIfExist(path);
            });
        }
    }

    void HardReset() override {
        if (CanNameFiles()) {
            DeleteAllSave();
            LoadService()->Reset();
        }
    }

protected:
    KorCustomAssetConfigSaveServiceBase() = default;

    /// Unlike other singletons, its end does not count as shutting down.
    void HandleDestroyed() override {}

private:
    /// Logs an error if not.
    bool CanNameFiles() {
        if (!LoadService()) {
            engine::Log::Error(
                "The configuration save service needs a KorCustomAssetConfigLoadService on its "
                "own object.",
                this);
            return false;
        }
        return LoadService()->CheckConfig();
    }

    engine::Ref<KorCustomAssetConfigLoadService> loadService_;
    std::optional<JsonWriter> configJsonWriter_;
};

class KorCustomAssetConfigSaveService
    : public KorCustomAssetConfigSaveServiceBase<IKorCustomAssetConfigSaveService,
                                                 KorCustomAssetConfigSaveService> {};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset
