#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/ads/ads_sdk.h"
#include "services/ads/kor_ads_provider_base.h"

namespace Korvane::Admob::Monetization::Ads {

namespace Model = Engine::Monetization::Ads::Model;

/// Drives the AdMob SDK: it keeps one ad of each kind ready, shows it on request and reports to
/// analytics. The SDK's callbacks are handed to the main thread, so nothing here is shared. While
/// ads are switched off, or one of the two assets is missing, the fake provider answers.
class KorAdmobAdsProvider : public Engine::Monetization::Ads::KorAdsProviderBase<
                                Engine::Monetization::Ads::IKorAdsProvider, KorAdmobAdsProvider> {
public:
    KorAdmobAdsProvider();

    engine::CancellationToken CancellationToken() const {
        return engine::CancellationToken::OnDestroy(*this);
    }

    void Initialize() override;

    bool IsReady() override;
    bool IsBannerAdReady() override;
    bool IsInterstitialAdReady() override;
    bool IsRewardedAdReady() override;

    using IKorAdsProvider::ShowBannerAdAsync;
    engine::Task<Model::KorBannerAdShowResult> ShowBannerAdAsync(
        Model::KorBannerAdPosition position) override;
    void HideBannerAd() override;
    engine::Task<Model::KorInterstitialAdShowResult> ShowInterstitialAdAsync() override;
    engine::Task<Model::KorRewardedAdShowResult> ShowRewardedAdAsync() override;

protected:
    void HandleDestroyed() override;

private:
    using AdAction = Engine::Analytics::Model::KorAdAction;
    using AdType = Engine::Analytics::Model::KorAdType;
    /// The record of any kind of ad: a show cuts it down to its own.
    using Record = Model::KorRewardedAdShowResult;

    /// What is kept for one kind of ad.
    struct Slot {
        AdType Type;
        /// What log lines call the kind.
        std::string_view Name;
        /// Absent until a load has ended, and again once a show has taken it.
        std::optional<Record> Live;
        engine::CompositeDisposable Handlers;

        bool IsReady() const { return Live && !Live->IsFailed; }
        void Mark(bool Record::*flag);
        Record Take();
    };
    struct BannerSlot : Slot {
        std::shared_ptr<sdk::BannerView> Ad;
    };
    struct FullScreenSlot : Slot {
        std::shared_ptr<sdk::FullScreenAd> Ad;
        /// From a request until its load ends.
        bool IsLoading = false;
        bool IsShowing = false;
    };

    bool AreAdsActive();
    std::string AdUnitIdOf(const Slot& slot);

    engine::Task<> InitializeSdk();

    /// Wraps `handler` so that any thread may call it. It runs only while this component exists.
    template <class Handler>
    auto OnMainThread(Handler handler);

    void RequestBanner();
    void Request(FullScreenSlot& slot);
    void Listen(Slot& slot, const sdk::Ad& ad);
    engine::Task<Record> Show(FullScreenSlot& slot);

    void HandleOnLoadEnded(FullScreenSlot& slot, std::shared_ptr<sdk::FullScreenAd> ad,
                           const std::optional<sdk::AdLoadError>& error);
    static void HandleOnFailedToLoad(Slot& slot, const std::string& message);
    void HandleOnOpened(Slot& slot);
    void HandleOnClicked(Slot& slot);
    void HandleOnClosed(Slot& slot);
    void HandleOnUserEarnedReward(const sdk::AdReward& reward);

    void Report(AdAction action, const Slot& slot);
    void StartTimer(const Slot& slot);

    BannerSlot banner_{{AdType::Banner, "Banner"}};
    FullScreenSlot interstitial_{{AdType::Interstitial, "Interstitial"}};
    FullScreenSlot rewarded_{{AdType::RewardedVideo, "Rewarded"}};
    bool isSdkReady_ = false;
};

}  // namespace Korvane::Admob::Monetization::Ads
