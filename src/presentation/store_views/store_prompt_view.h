#pragma once

#include <string>

#include "engine/ui/button.h"
#include "presentation/views/kor_base_view.h"

namespace Korvane::Engine::Presentation::View {

/// What the rate-us panel and the update prompt share: a question with two buttons, hidden until a
/// message calls for it.
class StorePromptView : public KorBaseView {
public:
    static void Describe(engine::TypeBuilder<StorePromptView>& type);

    /// For another platform's store.
    std::string AppleAppId;
    // Either may be absent.
    engine::Ref<engine::Button> CancelButton;
    engine::Ref<engine::Button> OkButton;

protected:
    void HandleCreated() override;
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { clicks_.Clear(); }

    virtual void HandleOnCancelButtonClick() = 0;
    virtual void HandleOnOkButtonClick() = 0;

private:
    engine::CompositeDisposable clicks_;
};

}  // namespace Korvane::Engine::Presentation::View
