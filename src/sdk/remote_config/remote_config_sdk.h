#pragma once

#include <string>
#include <string_view>

#include "engine/async/task.h"
#include "engine/reactive/signal.h"

namespace sdk {

enum class ConfigStatus { Failed, Success };

struct ConfigResponse {
    ConfigStatus Status = ConfigStatus::Failed;
};

/// What the game needs of a cloud configuration service with anonymous sign-in. Main thread only.
class RemoteConfigSdk {
public:
    virtual ~RemoteConfigSdk() = default;

    virtual engine::Task<> InitializeAsync() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual engine::Task<> SignInAnonymouslyAsync() = 0;

    /// The attributes are JSON objects. Whatever happens, `FetchCompleted` follows.
    virtual void FetchConfigs(const std::string& userAttributes,
                              const std::string& appAttributes) = 0;

    /// A number of the configuration last fetched.
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;

    engine::Signal<const ConfigResponse&> FetchCompleted;
};

}  // namespace sdk
