#pragma once

#include <memory>

#include "sdk/ads/ads_sdk.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/remote_config/remote_config_sdk.h"

/// The vendor SDKs of this launch. Everything above reaches them through these three functions, so
/// to ship with a real one, implement its interface and name the class in `sdks.cpp`.
namespace sdk {

AdsSdk& Ads();
AnalyticsSdk& Analytics();
RemoteConfigSdk& RemoteConfig();

/// Uses another implementation for this launch. Call it before anything has used the SDK.
void Attach(std::unique_ptr<AdsSdk> ads);
void Attach(std::unique_ptr<AnalyticsSdk> analytics);
void Attach(std::unique_ptr<RemoteConfigSdk> remoteConfig);

}  // namespace sdk
