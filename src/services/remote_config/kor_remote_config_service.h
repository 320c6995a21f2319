#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "services/remote_config/global_singleton.h"

namespace Korvane::Engine::Service::RemoteConfig {

/// Signs in and fetches the remote configuration, once.
class KorRemoteConfigService
    : public DesignPatterns::Singleton::GlobalSingleton<KorRemoteConfigService> {
public:
    // What goes with the fetch about the user and the application: nothing.
    struct userAttributes {
        static void Describe(engine::TypeBuilder<userAttributes>& /*type*/) {}
    };
    struct appAttributes {
        static void Describe(engine::TypeBuilder<appAttributes>& /*type*/) {}
    };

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
