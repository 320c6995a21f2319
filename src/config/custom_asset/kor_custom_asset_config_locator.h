#pragma once

#include <concepts>
#include <cstddef>

#include "config/custom_asset/kor_custom_asset_config_load_service.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset {

/// Hands out the configuration assets that the load service has seen, by class.
class IKorCustomAssetConfigLocator : public virtual IKorInitializable, public virtual IKorNamable {
public:
    /// Empty when there is none.
    template <std::derived_from<Model::KorCustomAssetConfigBase> T>
    engine::Ref<T> Get() {
        auto all = GetAll<T>();
        const auto first = all.begin();
        return first == all.end() ? nullptr : *first;
    }

    /// Lazy, so it also finds the assets that are loaded before it is walked.
    template <std::derived_from<Model::KorCustomAssetConfigBase> T>
    engine::Generator<engine::Ref<T>> GetAll() {
        return Select<T>(CustomAssetConfigLoadService());
    }

    virtual engine::Ref<IKorCustomAssetConfigLoadService> CustomAssetConfigLoadService() = 0;

private:
    template <class T>
    static engine::Generator<engine::Ref<T>> Select(
        engine::Ref<IKorCustomAssetConfigLoadService> service) {
        // By index, because the list may grow between two steps.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < service->Configs().size(); ++i) {
            if (const engine::Ref<T> config = service->Configs()[i].As<T>()) {
                co_yield config;
            }
        }
    }
};

template <class TInstance, class TConcrete = TInstance>
class KorCustomAssetConfigLocatorBase
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>,
      public virtual IKorCustomAssetConfigLocator {
    using Singleton = DesignPatterns::Singleton::KorGlobalSingletonBase<TInstance, TConcrete>;

public:
    static void Describe(engine::TypeBuilder<KorCustomAssetConfigLocatorBase>& type) {
        type.template Base<Singleton, IKorCustomAssetConfigLocator>();
    }

    /// The launch's own, unless another has been set.
    engine::Ref<IKorCustomAssetConfigLoadService> CustomAssetConfigLoadService() override {
        if (!loadService_) {
            loadService_ = KorCustomAssetConfigLoadService::Instance();
        }
        return loadService_;
    }
    void SetCustomAssetConfigLoadService(engine::Ref<IKorCustomAssetConfigLoadService> service) {
        loadService_ = service;
    }

protected:
    KorCustomAssetConfigLocatorBase() = default;

private:
    engine::Ref<IKorCustomAssetConfigLoadService> loadService_;
};

class KorCustomAssetConfigLocator
    : public KorCustomAssetConfigLocatorBase<IKorCustomAssetConfigLocator,
                                             KorCustomAssetConfigLocator> {};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset
