#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sdk/remote_config/remote_config_sdk.h"

namespace sdk {

/// A configuration service that needs no account: it fetches one JSON object from the address in
/// the setting "RemoteConfigUrl". With no address, or on any failure, there are no values.
class LocalRemoteConfig : public RemoteConfigSdk {
public:
    engine::Task<> InitializeAsync() override;
    bool IsSignedIn() const override { return isSignedIn_; }
    engine::Task<> SignInAnonymouslyAsync() override;
    void FetchConfigs(const std::string& userAttributes, const std::string& appAttributes) override;
    float GetFloat(std::string_view key, float defaultValue) const override;

private:
    engine::Task<> Fetch();

    std::map<std::string, float, std::less<>> values_;
    bool isSignedIn_ = false;
};

}  // namespace sdk
