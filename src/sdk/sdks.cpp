/*
 * Holds one implementation of each SDK per launch and hands out references to them. The first call
 * of any function here creates all three defaults, even when that call is `Attach`.
 */
#include "sdk/sdks.h"

#include "engine/base/launch.h"
#include "sdk/ads/local_ads.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/remote_config/local_remote_config.h"

namespace sdk {

namespace {

/// The one place that chooses the implementations that the game ships with.
struct Attached {
    std::unique_ptr<AdsSdk> Ads = std::make_unique<LocalAds>();
    std::unique_ptr<AnalyticsSdk> Analytics = std::make_unique<LocalAnalytics>();
    std::unique_ptr<RemoteConfigSdk> RemoteConfig = std::make_unique<LocalRemoteConfig>();
};

}  // namespace

AdsSdk& Ads() {
    return *engine::PerLaunch<Attached>().Ads;
}

AnalyticsSdk& Analytics() {
    return *engine::PerLaunch<Attached>().Analytics;
}

RemoteConfigSdk& RemoteConfig() {
    return *engine::PerLaunch<Attached>().RemoteConfig;
}

// Assigning destroys the implementation held before, so a reference obtained earlier from `Ads`
// must not be used afterwards. The other two overloads behave alike.
void Attach(std::unique_ptr<AdsSdk> ads) {
    engine::PerLaunch<Attached>().Ads = std::move(ads);
}

void Attach(std::unique_ptr<AnalyticsSdk> analytics) {
    engine::PerLaunch<Attached>().Analytics = std::move(analytics);
}

void Attach(std::unique_ptr<RemoteConfigSdk> remoteConfig) {
    engine::PerLaunch<Attached>().RemoteConfig = std::move(remoteConfig);
}

}  // namespace sdk
