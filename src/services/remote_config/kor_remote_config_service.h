#pragma once

#include "engine/async/task.h"
#include "services/remote_config/global_singleton.h"

namespace Korvane::Engine::Service::RemoteConfig {

/// Signs in and fetches the remote configuration, once. Its values are then read with
/// `sdk::RemoteConfig().GetFloat`.
class KorRemoteConfigService
    : public DesignPatterns::Singleton::GlobalSingleton<KorRemoteConfigService> {
public:
    /// A fetch has completed, whatever came of it.
    bool IsInitialized = false;

protected:
    void HandleStarted() override;

private:
    static engine::Task<> StartUp(engine::Ref<KorRemoteConfigService> self);
    static engine::Task<> InitializeRemoteConfigAsync();

    void ApplyRemoteSettings() { IsInitialized = true; }
};

}  // namespace Korvane::Engine::Service::RemoteConfig
