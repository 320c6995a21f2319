#pragma once

#include <string>

#include "engine/assets/asset.h"

namespace Korvane::Engine::Monetization::Ads::Configuration::Model {

/// The ad network's identifier for each kind of ad. The defaults are its public test identifiers.
class KorAdUnitIds : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<KorAdUnitIds>& type) {
        type.Field("bannerAdUnitId", &KorAdUnitIds::BannerAdUnitId)
            .Field("interstitialAdUnitId", &KorAdUnitIds::InterstitialAdUnitId)
            .Field("rewardedAdUnitId", &KorAdUnitIds::RewardedAdUnitId);
    }

    std::string BannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
    std::string InterstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
    std::string RewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";
};

}  // namespace Korvane::Engine::Monetization::Ads::Configuration::Model
