/*
 * Fetches numeric settings over the web and serves them from memory. `FetchConfigs` starts
 * `Fetch`, which replaces `values_` and then emits `FetchCompleted`; `GetFloat` reads whatever the
 * last finished fetch left. Signing in only sets a flag, which fetching does not check.
 */
#include "sdk/remote_config/local_remote_config.h"

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/net/web.h"
#include "engine/reflect/json.h"

namespace sdk {

namespace {

constexpr int kTimeoutSeconds = 5;

using Values = std::map<std::string, float, std::less<>>;

/// The numbers among the members of a JSON object.
Values ReadValues(const engine::WebResponse& response, const std::string& url) {
    // Thrown so that `Fetch` handles a failed request in the same place as an unreadable body.
    if (!response.Succeeded()) {
        throw engine::IoError(fmt::format("{}: {}", url, response.ErrorText));
    }
    Values values;
    const engine::JsonDocument document(response.Body, url);
    for (const auto& [key, value] : document.Reader().Members()) {
        if (value.IsNumber()) {
            values.emplace(key, value.Float());
        }
    }
    return values;
}

}  // namespace

engine::Task<> LocalRemoteConfig::InitializeAsync() {
    co_return;
}

engine::Task<> LocalRemoteConfig::SignInAnonymouslyAsync() {
    isSignedIn_ = true;
    co_return;
}

void LocalRemoteConfig::FetchConfigs(const std::string& /*userAttributes*/,
                                     const std::string& /*appAttributes*/) {
    // The task is not awaited, so callers learn of the end through `FetchCompleted`.
    Fetch();
}

// The default also stands in for a member that was present but not a number, as `ReadValues` skips
// those.
float LocalRemoteConfig::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    return found != values_.end() ? found->second : defaultValue;
}

engine::Task<> LocalRemoteConfig::Fetch() {
    const engine::Application& application = engine::Application::Current();
    const std::string url = application.Setting("RemoteConfigUrl");
    ConfigResponse outcome;
    Values values;
    if (!url.empty() && application.IsInternetReachable) {
        const engine::WebResponse response =
            co_await engine::Web::Get(url, kTimeoutSeconds, {}, engine::Web::kMaxJsonSize);
        try {
            // Comes before the status, so an exception leaves `values` empty and the outcome
            // `Failed`.
            values = ReadValues(response, url);
            outcome.Status = ConfigStatus::Success;
        } catch (const engine::Error& error) {
            engine::Log::Warning(fmt::format("No remote configuration: {}", error.what()));
        }
    }
    // Replaced after a failure too, which drops the values of an earlier fetch. It must precede
    // the signal, whose listeners may call `GetFloat`.
    values_ = std::move(values);
    FetchCompleted.Emit(outcome);
}

}  // namespace sdk
