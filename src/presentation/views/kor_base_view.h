#pragma once

#include "engine/ui/canvas_group.h"

namespace Korvane::Engine::Presentation::View {

class IKorBaseView {
public:
    virtual ~IKorBaseView() = default;

    virtual void HideInstantly() = 0;
    virtual void Show() = 0;
    virtual void ShowInstantly() = 0;
};

/// A view that fades through its canvas group, in unscaled time. It stops the pointer from the end
/// of its fade in until the end of its fade out.
class KorBaseView : public engine::Component, public IKorBaseView {
public:
    static void Describe(engine::TypeBuilder<KorBaseView>& type);

    /// Whether showing and hiding also activate and deactivate the object.
    bool CanChangeVisibilitySelf = true;

    /// The one that data names, or else the one on this object, which is added if need be.
    virtual engine::CanvasGroup& CanvasGroup();

    void Show() override;
    virtual void Hide();

    // These leave the alpha, and any fade, as they are.
    void ShowInstantly() override;
    void HideInstantly() override;

protected:
    virtual void ChangeVisibilitySelf(bool value);

    void SetTakesInput(bool takesInput);

private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
};

}  // namespace Korvane::Engine::Presentation::View
