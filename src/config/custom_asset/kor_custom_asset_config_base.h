#pragma once

#include <string_view>

#include "config/kor_config.h"
#include "core/contracts/kor_contracts.h"
#include "engine/assets/asset.h"
#include "engine/reactive/signal.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

class IKorCustomAssetConfig : public virtual IKorConfig,
                              public virtual IKorInitializable,
                              public virtual LifeCycle::IKorResettable {
public:
    virtual const engine::Signal<IKorCustomAssetConfig&>& OnEditorValidation() const = 0;

    /// An asset called `DefaultName` is only a pattern for others: it is never found or
    /// initialised.
    virtual bool IsDefault() const = 0;
    virtual std::string_view DefaultName() const = 0;
};

class IKorCustomAssetConfigurable {
public:
    virtual ~IKorCustomAssetConfigurable() = default;

    virtual engine::Ref<IKorCustomAssetConfig> Config() const = 0;
    virtual void SetConfig(engine::Ref<IKorCustomAssetConfig> config) = 0;
};

/// A data asset whose changes last across launches. The load service overwrites its members marked
/// `JsonProperty` from its cache file, then initialises it; from then on it saves itself.
class KorCustomAssetConfigBase : public engine::DataAsset, public virtual IKorCustomAssetConfig {
public:
    static void Describe(engine::TypeBuilder<KorCustomAssetConfigBase>& type);

    const engine::Signal<IKorCustomAssetConfig&>& OnEditorValidation() const override {
        return onEditorValidation_;
    }

    bool IsDefault() const override { return AssetName() == DefaultName(); }
    std::string_view DefaultName() const override;

    bool IsAutoInitialized() const override { return isAutoInitialized_; }
    void SetIsAutoInitialized(bool isAuto) override { isAutoInitialized_ = isAuto; }

    bool IsInitialized() const override { return isInitialized_; }
    virtual void SetIsInitialized(bool isInitialized) { isInitialized_ = isInitialized; }

    /// Starts the asset's subscriptions, in place of any that it has.
    void Initialize() override;

    void Reset() override {}
    void LoadDefaults() override {}

    bool IsRegisteredEventHandlers() const { return isRegisteredEventHandlers_; }

    /// Holds what `RegisterEventHandlers` subscribes to.
    engine::CompositeDisposable& Disposables() { return disposables_; }

protected:
    KorCustomAssetConfigBase() = default;

    virtual void RegisterEventHandlers() {}
    virtual void UnRegisterEventHandlers() { disposables_.Clear(); }

    void HandleValidated() override;
    void HandleDisabled() override;

private:
    engine::CompositeDisposable disposables_;
    engine::Signal<IKorCustomAssetConfig&> onEditorValidation_;
    bool isAutoInitialized_ = true;
    bool isInitialized_ = false;
    bool isRegisteredEventHandlers_ = false;
};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
