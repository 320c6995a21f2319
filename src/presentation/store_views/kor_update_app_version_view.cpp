/*
 * Turns the answer of a version check into a prompt or into the end of this object. An update
 * message stores the identifier it carries and shows the prompt, while a latest message, either
 * button or the timer destroys the object.
 */
#include "presentation/store_views/kor_update_app_version_view.h"

#include "core/async/kor_async_util.h"
#include "core/messaging/listen.h"
#include "presentation/store_views/store_links.h"

namespace Korvane::Engine::Presentation::View::Web::Api::Store {

namespace {

constexpr float kLifeSeconds = 5.0f;

}  // namespace

void KorUpdateAppVersionView::HandleCreated() {
    StorePromptView::HandleCreated();
    // The time runs from creation, not from the prompt's appearance: an answer after 3 seconds
    // leaves about 2 for the player. The token is tied to this object's destruction, as the
    // delayed call uses `this`.
    Async::Utils::KorAsyncUtil::ExecuteOrDelay([this] { Destroy(); }, kLifeSeconds,
                                               engine::FramePhase::Update, CancellationToken());
}

void KorUpdateAppVersionView::RegisterEventHandlers() {
    Listen<VersionEvents::OnLatest>(
        *this, [this](const auto& message) { HandleOnVersionLatestEvent(message); });
    Listen<VersionEvents::OnUpdate>(
        *this, [this](const auto& message) { HandleOnVersionUpdateEvent(message); });
    StorePromptView::RegisterEventHandlers();
}

void KorUpdateAppVersionView::HandleOnOkButtonClick() {
    StoreLinks::OpenStorePage(ApplicationIdentifier());
    Destroy();
}

void KorUpdateAppVersionView::HandleOnVersionUpdateEvent(const VersionEvents::OnUpdate& message) {
    // Set before showing, because the OK handler reads it.
    SetApplicationIdentifier(message.ApplicationIdentifier());
    Show();
}

}  // namespace Korvane::Engine::Presentation::View::Web::Api::Store
