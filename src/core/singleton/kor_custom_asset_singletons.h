#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/contracts/kor_contracts.h"
#include "core/singleton/singleton_support.h"
#include "engine/assets/assets.h"

namespace Korvane::Engine::DesignPatterns::Singleton::CustomAsset {

/// What the singletons over data assets share. One that is found is handed out as it is; only one
/// that had to be made is initialised.
template <class TInstance, class TConcrete>
class KorCustomAssetSingletonBase : public engine::DataAsset, public virtual IKorInitializable {
public:
    static void Describe(engine::TypeBuilder<KorCustomAssetSingletonBase>& type) {
        type.template Base<IKorInitializable>().Field(
            "isAutoInitialized", &KorCustomAssetSingletonBase::isAutoInitialized_);
    }

    bool IsAutoInitialized() const override { return isAutoInitialized_; }
    void SetIsAutoInitialized(bool isAuto) override { isAutoInitialized_ = isAuto; }

    bool IsInitialized() const override { return isInitialized_; }
    virtual void SetIsInitialized(bool isInitialized) { isInitialized_ = isInitialized; }
    void Initialize() override { SetIsInitialized(true); }

protected:
    using Candidates = std::vector<engine::Ref<TConcrete>>;

    KorCustomAssetSingletonBase() = default;

    /// The instance, which the first request settles as the first that `find` gives, or a new one.
    static engine::Ref<TInstance> FirstOrNew(Candidates (*find)()) {
        const auto lock = detail::LockCreation();
        auto& lazy = detail::LazyInstance<KorCustomAssetSingletonBase, TConcrete>::Current();
        if (!lazy.Value) {
            // Settled before anything is loaded or made, as that may ask for the instance itself.
            auto& instance = lazy.Value.emplace();
            if (const Candidates found = find(); !found.empty()) {
                instance = found.front();
            } else {
                instance = engine::Assets::Create<TConcrete>();
                static_cast<IKorInitializable&>(*instance).Initialize();
            }
        }
        return detail::AsInstance<TInstance>(*lazy.Value);
    }

private:
    bool isAutoInitialized_ = false;
    bool isInitialized_ = false;
};

/// The instance is the first asset of the type that is already loaded.
template <class TInstance, class TConcrete = TInstance>
class KorLoadedCustomAssetSingletonBase : public KorCustomAssetSingletonBase<TInstance, TConcrete> {
public:
    static engine::Ref<TInstance> Instance() {
        return KorLoadedCustomAssetSingletonBase::FirstOrNew(&engine::Assets::Loaded<TConcrete>);
    }

protected:
    KorLoadedCustomAssetSingletonBase() = default;

    void HandleCreated() override {
        if (this->IsAutoInitialized()) {
            Instance();
        }
    }
};

/// The instance is the first asset of the type in a folder.
template <class TInstance, class TConcrete = TInstance>
class KorResourcesCustomAssetSingletonBase
    : public KorCustomAssetSingletonBase<TInstance, TConcrete> {
public:
    static engine::Ref<TInstance> Instance() {
        return KorResourcesCustomAssetSingletonBase::FirstOrNew(
            [] { return engine::Assets::LoadAll<TConcrete>(InstanceLookupPath()); });
    }

    /// Empty for all the assets. It counts only until the first request.
    static const std::string& InstanceLookupPath() { return engine::PerLaunch<Lookup>().Path; }
    static void SetInstanceLookupPath(const std::string& path) {
        engine::PerLaunch<Lookup>().Path = path;
    }

protected:
    KorResourcesCustomAssetSingletonBase() = default;

    void HandleCreated() override {
        if (this->IsAutoInitialized()) {
            Instance();
        }
    }

private:
    struct Lookup {
        std::string Path;
    };
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton::CustomAsset
