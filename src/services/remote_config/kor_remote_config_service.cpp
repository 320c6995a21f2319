#include "services/remote_config/kor_remote_config_service.h"

#include "engine/assets/application.h"
#include "engine/serialization/json_serializer.h"
#include "sdk/sdks.h"

namespace Korvane::Engine::Service::RemoteConfig {

float KorRemoteConfigService::GetFloat(std::string_view key, float defaultValue) {
    return sdk::RemoteConfig().GetFloat(key, defaultValue);
}

void KorRemoteConfigService::HandleStarted() {
    StartUp(this);
}

engine::Task<> KorRemoteConfigService::StartUp(engine::Ref<KorRemoteConfigService> self) {
    if (engine::Application::Current().IsInternetReachable) {
        try {
            co_await InitializeRemoteConfigAsync();
        } catch (const std::exception& failure) {
            // Whoever waits for the configuration still needs an answer, so go on as if offline.
            engine::Log::Warning(
                fmt::format("Could not sign in to the remote configuration: {}", failure.what()));
        }
    }
    if (!self) {
        co_return;
    }
    sdk::RemoteConfig()
        .FetchCompleted.Subscribe([self] { self->ApplyRemoteSettings(); })
        .AddTo(self->Lifetime());
    sdk::RemoteConfig().FetchConfigs(engine::JsonSerializer::Serialize(userAttributes()),
                                     engine::JsonSerializer::Serialize(appAttributes()));
}

engine::Task<> KorRemoteConfigService::InitializeRemoteConfigAsync() {
    co_await sdk::RemoteConfig().InitializeAsync();
    if (!sdk::RemoteConfig().IsSignedIn()) {
        co_await sdk::RemoteConfig().SignInAnonymouslyAsync();
    }
}

}  // namespace Korvane::Engine::Service::RemoteConfig
