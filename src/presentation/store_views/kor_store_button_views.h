#pragma once

#include "engine/ui/button.h"

namespace Korvane::Engine::Presentation::View {

/// What the store and feedback buttons share. Without a button they do nothing.
class StoreButtonView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<StoreButtonView>& type) {
        type.Field("Button", &StoreButtonView::Button);
    }

    engine::Ref<engine::Button> Button;

protected:
    void HandleStarted() override {
        if (Button) {
            RegisterEventHandlers();
        }
    }

    virtual void RegisterEventHandlers() = 0;
};

namespace Store {

/// Calls up the rate-us panel.
class KorRateUsButtonView : public StoreButtonView {
protected:
    void RegisterEventHandlers() override;
};

/// Opens the maker's page in the store.
class KorStoreMoreGamesButtonView : public StoreButtonView {
protected:
    void RegisterEventHandlers() override;
};

}  // namespace Store

namespace Feedback::Mail {

/// Opens a mail to the maker.
class KorFeedbackMailButtonView : public StoreButtonView {
protected:
    void RegisterEventHandlers() override;
};

}  // namespace Feedback::Mail

}  // namespace Korvane::Engine::Presentation::View
