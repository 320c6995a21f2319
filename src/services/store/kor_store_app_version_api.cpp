#include "services/store/kor_store_app_version_api.h"

#include "core/messaging/kor_message_bus.h"
#include "services/store/kor_android_store_app_version_api.h"
#include "services/store/kor_store_app_version_events.h"

namespace Korvane::Engine::Web::Api::Store {

namespace {

using API::Store::Events::KorStoreAppVersionEvents;
using API::Store::Model::AppVersion;
using Response = IKorStoreAppVersionApi::Response;

template <class Message>
void Announce(const Response& response) {
    Message message;
    message.SetApplicationIdentifier(response.ApplicationIdentifier());
    message.SetVersion(response.Version());
    Reactive::KorMessageBus::Publish(message);
}

engine::Task<> Check(AppVersion current, engine::Task<Response> lookUp) {
    const Response response = co_await lookUp;
    if (current == response.Version()) {
        Announce<KorStoreAppVersionEvents::OnLatest>(response);
    } else if (current < response.Version()) {
        Announce<KorStoreAppVersionEvents::OnUpdate>(response);
    } else {
        engine::Log::Info(fmt::format("Current version '{0}' is greater than latest version '{1}'.",
                                      current.ToString(), response.Version().ToString()));
    }
}

}  // namespace

void KorStoreAppVersionApi::Describe(engine::TypeBuilder<KorStoreAppVersionApi>& type) {
    type.Base<KorGlobalSingletonBase, IKorStoreAppVersionApi>().Field(
        "ApplicationIdentifier", &KorStoreAppVersionApi::ApplicationIdentifier);
}

engine::Task<Response> KorStoreAppVersionApi::Get(std::string applicationIdentifier) {
    if (!engine::Application::Current().IsInternetReachable) {
        return FakeApi->Get(std::move(applicationIdentifier));
    }
    return Platform::Android::KorAndroidStoreAppVersionApi().Get(std::move(applicationIdentifier));
}

void KorStoreAppVersionApi::HandleCreated() {
    KorGlobalSingletonBase::HandleCreated();
    if (ApplicationIdentifier.empty()) {
        ApplicationIdentifier = engine::Application::Current().Identifier;
    }
    const AppVersion current = AppVersion::Running();
    Check(current, Get(ApplicationIdentifier));
}

}  // namespace Korvane::Engine::Web::Api::Store
