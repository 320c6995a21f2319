#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "config/custom_asset/kor_custom_asset_config_utils.h"
#include "core/singleton/kor_global_singleton_base.h"
#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/base/generator.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset {

using Utils::KorCustomAssetConfigUtils::ConfigList;

class IKorCustomAssetConfigLoadService : public virtual IKorInitializable,
                                         public virtual IKorNamable,
                                         public virtual LifeCycle::IKorResettable {
public:
    /// Empty when none is set and the settings asset is missing.
    virtual engine::Ref<Model::IKorCustomAssetConfigLoadServiceConfig> Config() = 0;

    /// The assets seen so far, in the order they were met.
    virtual const ConfigList& Configs() const = 0;

    /// Reads and initialises the assets not seen before: those of the configuration folder, and
    /// those already in memory.
    virtual void Load() = 0;
    /// The same for only those already in memory.
    virtual void Refresh() = 0;

    /// Whether there is a `Config`, without which no file can be named. Logs an error if not.
    bool CheckConfig();

protected:
    /// Overwrites the asset from its cache file, if it has one. A file that cannot be used is
    /// logged and moved aside, and the asset stays as it was.
    void Restore(Model::KorCustomAssetConfigBase& asset);
};

/// Brings the configuration assets to life: all that it finds when it is initialised, and then
/// those that later scenes bring along.
template <class TInstance, class TConcrete = TInstance>
class KorCustomAssetConfigLoadServiceBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKorCustomAssetConfigLoadService {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;
    using ConfigAsset = Model::KorCustomAssetConfigLoadServiceConfigBase;

public:
    using Visitor =
        std::function<void(Model::KorCustomAssetConfigBase&, const std::filesystem::path&)>;

    static void Describe(engine::TypeBuilder<KorCustomAssetConfigLoadServiceBase>& type) {
        type.template Base<Singleton, IKorCustomAssetConfigLoadService, LifeCycle::IKorResettable>()
            .Field("config", &KorCustomAssetConfigLoadServiceBase::config_);
    }

    engine::Ref<Model::IKorCustomAssetConfigLoadServiceConfig> Config() override {
        if (!config_) {
            config_ = Utils::KorCustomAssetConfigUtils::LoadServiceConfig();
        }
        return config_;
    }
    void SetConfig(engine::Ref<Model::IKorCustomAssetConfigLoadServiceConfig> config) {
        config_ = config.As<ConfigAsset>();
    }

    const ConfigList& Configs() const override { return configs_; }
    void SetConfigs(ConfigList configs) { configs_ = std::move(configs); }

    void Initialize() override {
        if (engine::Application::Current().IsPlaying) {
            Load();
            initializedSceneBuildIndex_ = engine::Scenes::Active().BuildIndex;
            RegisterEventHandlers();
        }
        Singleton::Initialize();
    }

    void Load() override { LoadInternal(GetConfigs()); }
    void Refresh() override { LoadInternal(GetLoadedConfigs()); }

    /// Resets every asset seen so far.
    void Reset() override {
        Foreach([](auto& asset, const auto& /*path*/) { asset.Reset(); });
    }

    /// Visits every asset seen so far, with the path of its cache file.
    void Foreach(const Visitor& onConfig) {
        if (!CheckConfig()) {
            return;
        }
        for (const auto& asset : ConfigList(configs_)) {
            if (asset) {
                onConfig(*asset, Config()->GetFilePath(*asset));
            }
        }
    }

    static std::vector<engine::Ref<ConfigAsset>> SelectConfigs() {
        return engine::Assets::LoadAll<ConfigAsset>(Utils::KorCustomAssetConfigUtils::kFolder);
    }

protected:
    using Discovery = engine::Generator<engine::Ref<Model::KorCustomAssetConfigBase>>;

    KorCustomAssetConfigLoadServiceBase() = default;

    // These yield only the assets not seen before, and add each to `Configs` as it passes.
    Discovery GetConfigs() { return Unseen(Utils::KorCustomAssetConfigUtils::GetConfigs()); }
    Discovery GetLoadedConfigs() {
        return Unseen(Utils::KorCustomAssetConfigUtils::GetLoadedConfigs());
    }
    Discovery GetResourcesConfigs() {
        return Unseen(Utils::KorCustomAssetConfigUtils::GetResourcesConfigs());
    }

    virtual void LoadInternal(Discovery configs) {
        const bool hasFiles = CheckConfig();
        for (const auto& asset : configs) {
            if (hasFiles) {
                engine::Guarded([&] { Restore(*asset); }, this);
            }
            engine::Guarded([&] { asset->Initialize(); }, this);
        }
    }

    virtual void RegisterEventHandlers() {
        sceneLoads_ = engine::Scenes::Loaded().Subscribe(
            [this](const engine::Scene& scene, engine::LoadMode mode) {
                HandleOnSceneLoaded(scene, mode);
            });
    }
    virtual void UnRegisterEventHandlers() { sceneLoads_.Dispose(); }

    virtual void HandleOnSceneLoaded(const engine::Scene& scene, engine::LoadMode /*mode*/) {
        if (scene.BuildIndex != initializedSceneBuildIndex_) {
            Refresh();
        }
    }

    void HandleDestroyed() override {
        UnRegisterEventHandlers();
        Singleton::HandleDestroyed();
    }

private:
    Discovery Unseen(ConfigList found) {
        for (const auto& asset : found) {
            if (asset && std::ranges::find(configs_, asset) == configs_.end()) {
                configs_.push_back(asset);
                co_yield asset;
            }
        }
    }

    engine::Ref<ConfigAsset> config_;
    ConfigList configs_;
    int initializedSceneBuildIndex_ = -1;
    engine::Subscription sceneLoads_;
};

class KorCustomAssetConfigLoadService
    : public KorCustomAssetConfigLoadServiceBase<IKorCustomAssetConfigLoadService,
                                                 KorCustomAssetConfigLoadService> {};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset
