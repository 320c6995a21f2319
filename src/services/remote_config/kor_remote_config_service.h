#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "services/remote_config/global_singleton.h"

namespace Korvane::Engine::Service::RemoteConfig {

/// Signs in and fetches the remote configuration, once.
class KorRemoteConfigService
    : public DesignPatterns::Singleton::GlobalSingleton<KorRemoteConfigService> {
public:
    /// A fetch has completed, whatever came of it.
    bool IsInitialized = false;

    /// `defaultValue` until a fetch has brought the key.
    static float GetFloat(std::string_view key, float defaultValue);

protected:
    void HandleStarted() override;

private:
    static engine::Task<> StartUp(engine::Ref<KorRemoteConfigService> self);
    static engine::Task<> InitializeRemoteConfigAsync();

    void ApplyRemoteSettings() { IsInitialized = true; }
};

}  // namespace Korvane::Engine::Service::RemoteConfig
