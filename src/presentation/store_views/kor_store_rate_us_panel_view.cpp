#include "presentation/store_views/kor_store_rate_us_panel_view.h"

#include "core/messaging/kor_message_bus.h"
#include "engine/assets/application.h"
#include "presentation/store_views/store_links.h"

namespace Korvane::Engine::Presentation::View::Store {

void KorStoreRateUsPanelView::RegisterEventHandlers() {
    Reactive::KorMessageBus::OnEvent<KorStoreEvents::OnOpenRateUs>()
        .Subscribe([this](const auto& message) { HandleOnOpenRateUs(message); })
        .AddTo(Lifetime());
    StorePromptView::RegisterEventHandlers();
}

void KorStoreRateUsPanelView::HandleOnOkButtonClick() {
    Hide();
    StoreLinks::OpenStorePage(engine::Application::Current().Identifier);
}

}  // namespace Korvane::Engine::Presentation::View::Store
