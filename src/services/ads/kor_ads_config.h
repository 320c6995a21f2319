/*
 * Puts one switch for ads behind an interface and stores it in a data asset. Callers read it
 * through the interface, while KorAdsProviderBase insists on the concrete asset type.
 */
#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Korvane::Engine::Monetization::Ads::Configuration::Model {

class IKorAdsConfig {
public:
    virtual ~IKorAdsConfig() = default;

    /// When false, every provider answers through the fake one.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;
    virtual const std::string& Key() const = 0;
};

/// Switches ads on and off.
class KorAdsConfig : public engine::DataAsset, public IKorAdsConfig {
public:
    static void Describe(engine::TypeBuilder<KorAdsConfig>& type) {
        type.Base<IKorAdsConfig>()
            .Field("isEnabled", &KorAdsConfig::isEnabled_)
            .Field("key", &KorAdsConfig::key_);
    }

    bool IsEnabled() const final { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) final { isEnabled_ = isEnabled; }
    const std::string& Key() const final { return key_; }

private:
    // A newly made configuration enables ads, whereas KorAdsManagerBase::IsEnabled treats a
    // missing one as disabled.
    bool isEnabled_ = true;
    std::string key_;
};

}  // namespace Korvane::Engine::Monetization::Ads::Configuration::Model
