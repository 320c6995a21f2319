/*
 * Answers the three show calls with results that are complete from the start, so a caller awaits
 * them just as it would a real ad.
 */
#include "services/ads/kor_fake_ads_provider.h"

namespace Korvane::Engine::Monetization::Ads {

namespace {

// The failed, clicked and opened flags keep their false defaults, and no exception is attached.
template <class Result>
Result LoadedAndClosed() {
    Result result;
    result.IsLoaded = true;
    result.IsClosed = true;
    return result;
}

}  // namespace

engine::Ref<IKorAdsProvider> detail::FakeProviderInstance() {
    return KorFakeAdsProvider::Instance();
}

engine::Task<Model::KorBannerAdShowResult> KorFakeAdsProvider::ShowBannerAdAsync(
    Model::KorBannerAdPosition /*position*/) {
    co_return LoadedAndClosed<Model::KorBannerAdShowResult>();
}

engine::Task<Model::KorInterstitialAdShowResult> KorFakeAdsProvider::ShowInterstitialAdAsync() {
    co_return LoadedAndClosed<Model::KorInterstitialAdShowResult>();
}

engine::Task<Model::KorRewardedAdShowResult> KorFakeAdsProvider::ShowRewardedAdAsync() {
    auto result = LoadedAndClosed<Model::KorRewardedAdShowResult>();
    // The reward counts as received, yet Amount stays 0 and Type empty.
    result.IsReceivedReward = true;
    co_return result;
}

}  // namespace Korvane::Engine::Monetization::Ads
