/*
 * Stands in for a provider that cannot serve: it claims to be ready for every kind of ad, and the
 * base class reaches it through detail::FakeProviderInstance.
 */
#pragma once

#include "services/ads/kor_ads_provider_base.h"

namespace Korvane::Engine::Monetization::Ads {

/// Shows nothing, and answers at once as if an ad had been loaded and closed.
class KorFakeAdsProvider : public KorAdsProviderBase<IKorAdsProvider, KorFakeAdsProvider> {
public:
    // Bypasses the base's Initialize, so no analytics service is taken and no platform warning is
    // logged.
    void Initialize() override { SetIsInitialized(true); }

    bool IsReady() override { return true; }
    bool IsBannerAdReady() override { return true; }
    bool IsInterstitialAdReady() override { return true; }
    bool IsRewardedAdReady() override { return true; }

    using IKorAdsProvider::ShowBannerAdAsync;
    engine::Task<Model::KorBannerAdShowResult> ShowBannerAdAsync(
        Model::KorBannerAdPosition position) override;
    // No banner was ever put up.
    void HideBannerAd() override {}
    engine::Task<Model::KorInterstitialAdShowResult> ShowInterstitialAdAsync() override;
    engine::Task<Model::KorRewardedAdShowResult> ShowRewardedAdAsync() override;
};

}  // namespace Korvane::Engine::Monetization::Ads
