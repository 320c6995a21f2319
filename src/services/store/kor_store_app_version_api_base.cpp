#include "services/store/kor_store_app_version_api_base.h"

#include "engine/base/text_format.h"
#include "engine/net/web.h"

namespace Korvane::Engine::Web::Api::Store::Platform {

namespace {

constexpr int kTimeoutSeconds = 5;

using Response = IKorStoreAppVersionApi::Response;

}  // namespace

engine::Task<Response> KorStoreAppVersionApiBase::Get(std::string applicationIdentifier) {
    return engine::Application::Current().IsInternetReachable
               ? HandleOnGet(std::move(applicationIdentifier))
               : FakeApi->Get(std::move(applicationIdentifier));
}

engine::Task<Response> KorStoreAppVersionApiBase::LookUp(
    Page page, std::string applicationIdentifier, std::shared_ptr<IKorStoreAppVersionApi> fakeApi) {
    std::optional<AppVersion> version;
    if (std::string url = engine::Application::Current().Setting(page.HostSetting); !url.empty()) {
        url += engine::Format(page.PathFormat, engine::Web::PercentEncode(applicationIdentifier));
        const engine::WebResponse reply =
            co_await engine::Web::Get(url, kTimeoutSeconds, {}, page.MaxSize);
        try {
            version = reply.Succeeded() ? page.ReadVersion(reply.Body) : std::nullopt;
        } catch (const engine::Error&) {
            // A page that cannot be read is no reason to trouble the player.
            version.reset();
        }
    }
    if (!version) {
        co_return co_await fakeApi->Get(applicationIdentifier);
    }
    Response response;
    response.SetApplicationIdentifier(applicationIdentifier);
    response.SetVersion(version);
    co_return response;
}

}  // namespace Korvane::Engine::Web::Api::Store::Platform
