/*
 * Connects three buttons to their actions: one publishes a message on the bus, the other two pass
 * a link function to `OnPunchedClick` along with the button and its transform. `StoreButtonView`
 * calls these methods only when a button is set, so they need no check of their own.
 */
#include "presentation/store_views/kor_store_button_views.h"

#include "core/messaging/kor_message_bus.h"
#include "presentation/store_views/store_links.h"
#include "presentation/views/punched_click.h"
#include "services/store/kor_store_events.h"

namespace Korvane::Engine::Presentation::View {

void Store::KorRateUsButtonView::RegisterEventHandlers() {
    using Korvane::Store::Events::KorStoreEvents;
    Button->Clicked()
        .Subscribe([] { Reactive::KorMessageBus::Publish<KorStoreEvents::OnOpenRateUs>(); })
        .AddTo(Lifetime());
}

void Store::KorStoreMoreGamesButtonView::RegisterEventHandlers() {
    OnPunchedClick(*this, *Button, Button->GetTransform(), StoreLinks::OpenDeveloperPage);
}

void Feedback::Mail::KorFeedbackMailButtonView::RegisterEventHandlers() {
    OnPunchedClick(*this, *Button, Button->GetTransform(), StoreLinks::OpenFeedbackMail);
}

}  // namespace Korvane::Engine::Presentation::View
