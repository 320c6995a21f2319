#pragma once

#include <string>

#include "engine/ui/text.h"
#include "level/views/tav_base_view.h"

namespace Korvane::HyperCasual::Presentation::View {

/// Shows the number of the level, counted from 1, whenever it is enabled.
class TavFakeLevelIndexTextView : public TavBaseView {
public:
    static void Describe(engine::TypeBuilder<TavFakeLevelIndexTextView>& type);

    TavFakeLevelIndexTextView() { CanChangeVisibilitySelf = false; }

    std::string TextFormat = "Level {0}";
    /// It hides again this many seconds after each show; never when this is 0 or less.
    float DurationToHide = 0.0f;
    engine::Ref<engine::Text> FakeLevelIndexText;

    /// As it is stored now.
    virtual int FakeLevelIndex() const;

    void Show() override;
    void Hide() override;
    virtual void SetText(std::string text);

protected:
    void HandleEnabled() override { Show(); }
    void HandleDestroyed() override { UnRegisterEventHandlers(); }

    virtual void UnRegisterEventHandlers() { hideDisposable_.Dispose(); }

private:
    engine::SerialDisposable hideDisposable_;
};

}  // namespace Korvane::HyperCasual::Presentation::View
