#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "sdk/ads/ads_sdk.h"

namespace sdk {

/// An ad network with no network: its ads are the test card and banner under `Monetization/Ads`.
class LocalAds final : public AdsSdk {
public:
    static constexpr float kLoadSeconds = 0.25f;
    static constexpr float kBannerRefreshSeconds = 30.0f;

    // For trying out what a real network may do.
    AdapterStatuses Adapters = {{"LocalAds", {AdapterState::Ready, "Serves test ads.", 0}}};
    /// While there is one, every load fails with it.
    std::optional<AdLoadError> LoadError;
    bool RefusesToShow = false;
    /// What closing a rewarded ad earns.
    std::optional<AdReward> Reward = AdReward{10.0, "coins"};
    bool CallsBackFromAnotherThread = false;

    void Initialize(std::function<void(const AdapterStatuses&)> onComplete) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size,
                                             AdPosition position) override;
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback onLoad) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoad) override;

private:
    template <class Interface>
    class TestAd;
    class Banner;
    class Card;

    void Load(std::shared_ptr<FullScreenAd> ad, LoadCallback onLoad);

    /// Callbacks keep their order, whichever thread they come on.
    void CallBack(std::function<void()> callback);

    engine::CompositeDisposable loads_;
    std::jthread lastCallback_;
};

}  // namespace sdk
