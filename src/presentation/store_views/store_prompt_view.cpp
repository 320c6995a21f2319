/*
 * Connects a prompt's two buttons to the handlers its subclasses supply, and starts the prompt
 * hidden.
 */
#include "presentation/store_views/store_prompt_view.h"

namespace Korvane::Engine::Presentation::View {

void StorePromptView::Describe(engine::TypeBuilder<StorePromptView>& type) {
    type.Base<KorBaseView>()
        .Field("AppleAppId", &StorePromptView::AppleAppId)
        .Field("CancelButton", &StorePromptView::CancelButton)
        .Field("OkButton", &StorePromptView::OkButton);
}

void StorePromptView::HandleCreated() {
    // This call is virtual: a subclass adds its message listeners in its override and calls the
    // base for the buttons.
    RegisterEventHandlers();
    HideInstantly();
}

void StorePromptView::RegisterEventHandlers() {
    if (CancelButton) {
        // `clicks_` holds the subscription until `UnRegisterEventHandlers` clears it.
        CancelButton->Clicked().Subscribe([this] { HandleOnCancelButtonClick(); }).AddTo(clicks_);
    }
    if (OkButton) {
        OkButton->Clicked().Subscribe([this] { HandleOnOkButtonClick(); }).AddTo(clicks_);
    }
}

}  // namespace Korvane::Engine::Presentation::View
