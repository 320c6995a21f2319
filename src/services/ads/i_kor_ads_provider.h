#pragma once

#include <string>

#include "core/contracts/kor_contracts.h"
#include "engine/async/task.h"
#include "services/ads/kor_ad_show_result.h"
#include "services/ads/kor_ad_unit_ids.h"
#include "services/ads/kor_ads_config.h"
#include "services/analytics/i_kor_analytics.h"

namespace Korvane::Engine::Monetization::Ads {

/// Shows the ads of one network. An ad that fails is no error: its result says so.
class IKorAdsProvider : public virtual IKorInitializable {
public:
    virtual bool IsSupportedPlatform() const = 0;
    virtual bool IsTestAdsEnabled() const = 0;

    virtual engine::Ref<Configuration::Model::IKorAdsConfig> Config() = 0;
    virtual void SetConfig(engine::Ref<Configuration::Model::IKorAdsConfig> config) = 0;
    virtual engine::Ref<Configuration::Model::KorAdUnitIds> AdUnitIds() = 0;
    virtual void SetAdUnitIds(engine::Ref<Configuration::Model::KorAdUnitIds> adUnitIds) = 0;

    /// The folder of those two assets, ending in a slash.
    virtual const std::string& Directory() const = 0;
    virtual void SetDirectory(std::string directory) = 0;

    /// Where ad events go, if anywhere, and the name that they carry.
    virtual engine::Ref<Engine::Analytics::IKorAnalytics> Analytics() const = 0;
    virtual void SetAnalytics(engine::Ref<Engine::Analytics::IKorAnalytics> analytics) = 0;
    virtual const std::string& ProviderName() const = 0;
    virtual void SetProviderName(std::string providerName) = 0;

    /// Whether all three kinds of ad are.
    virtual bool IsReady() = 0;
    virtual bool IsBannerAdReady() = 0;
    virtual bool IsInterstitialAdReady() = 0;
    virtual bool IsRewardedAdReady() = 0;

    /// Ends once the banner is up, and it stays until it is hidden.
    virtual engine::Task<Model::KorBannerAdShowResult> ShowBannerAdAsync(
        Model::KorBannerAdPosition position) = 0;
    engine::Task<Model::KorBannerAdShowResult> ShowBannerAdAsync() {
        return ShowBannerAdAsync(Model::KorBannerAdPosition::Bottom);
    }
    virtual void HideBannerAd() = 0;

    // These end when the ad is closed.
    virtual engine::Task<Model::KorInterstitialAdShowResult> ShowInterstitialAdAsync() = 0;
    virtual engine::Task<Model::KorRewardedAdShowResult> ShowRewardedAdAsync() = 0;
};

}  // namespace Korvane::Engine::Monetization::Ads
