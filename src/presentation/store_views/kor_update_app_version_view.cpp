#include "presentation/store_views/kor_update_app_version_view.h"

#include "core/async/kor_async_util.h"
#include "core/messaging/kor_message_bus.h"
#include "presentation/store_views/store_links.h"

namespace Korvane::Engine::Presentation::View::Web::Api::Store {

namespace {

constexpr float kLifeSeconds = 5.0f;

}  // namespace

void KorUpdateAppVersionView::HandleCreated() {
    StorePromptView::HandleCreated();
    Async::Utils::KorAsyncUtil::ExecuteOrDelay([this] { Destroy(); }, kLifeSeconds,
                                               engine::FramePhase::Update, CancellationToken());
}

void KorUpdateAppVersionView::RegisterEventHandlers() {
    Reactive::KorMessageBus::OnEvent<VersionEvents::OnLatest>()
        .Subscribe([this](const auto& message) { HandleOnVersionLatestEvent(message); })
        .AddTo(Lifetime());
    Reactive::KorMessageBus::OnEvent<VersionEvents::OnUpdate>()
        .Subscribe([this](const auto& message) { HandleOnVersionUpdateEvent(message); })
        .AddTo(Lifetime());
    StorePromptView::RegisterEventHandlers();
}

void KorUpdateAppVersionView::HandleOnOkButtonClick() {
    StoreLinks::OpenStorePage(ApplicationIdentifier());
    Destroy();
}

void KorUpdateAppVersionView::HandleOnVersionUpdateEvent(const VersionEvents::OnUpdate& message) {
    SetApplicationIdentifier(message.ApplicationIdentifier());
    Show();
}

}  // namespace Korvane::Engine::Presentation::View::Web::Api::Store
