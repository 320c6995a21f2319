/*
 * Shows the prompt when `OnOpenRateUs` arrives and, on OK, hides it and opens the running
 * application's own store page.
 */
#include "presentation/store_views/kor_store_rate_us_panel_view.h"

#include "core/messaging/listen.h"
#include "engine/assets/application.h"
#include "presentation/store_views/store_links.h"

namespace Korvane::Engine::Presentation::View::Store {

void KorStoreRateUsPanelView::RegisterEventHandlers() {
    Listen<KorStoreEvents::OnOpenRateUs>(
        *this, [this](const auto& message) { HandleOnOpenRateUs(message); });
    // The base connects the two buttons, so without this call neither would respond.
    StorePromptView::RegisterEventHandlers();
}

void KorStoreRateUsPanelView::HandleOnOkButtonClick() {
    Hide();
    StoreLinks::OpenStorePage(engine::Application::Current().Identifier);
}

}  // namespace Korvane::Engine::Presentation::View::Store
