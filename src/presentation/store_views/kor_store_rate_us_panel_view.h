/*
 * Binds the shared prompt to one message: its arrival shows the panel, and either button only
 * hides it, so the object remains for a later message.
 */
#pragma once

#include "presentation/store_views/store_prompt_view.h"
#include "services/store/kor_store_events.h"

namespace Korvane::Engine::Presentation::View::Store {

/// Asks for a rating whenever `OnOpenRateUs` is published.
class KorStoreRateUsPanelView : public StorePromptView {
protected:
    using KorStoreEvents = Korvane::Store::Events::KorStoreEvents;

    void RegisterEventHandlers() override;

    void HandleOnCancelButtonClick() override { Hide(); }
    void HandleOnOkButtonClick() override;
    virtual void HandleOnOpenRateUs(const KorStoreEvents::OnOpenRateUs& /*message*/) { Show(); }
};

}  // namespace Korvane::Engine::Presentation::View::Store
