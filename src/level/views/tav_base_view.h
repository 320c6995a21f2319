#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"

namespace Korvane::HyperCasual::Presentation::View {

/// A part of the screen that fades in and out. The newer fade cancels the older.
class TavBaseView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavBaseView>& type);

    /// Whether showing and hiding also switch the view's object on and off.
    bool CanChangeVisibilitySelf = true;

    /// The one that data names, or else the one on its own object, which is added if need be.
    engine::Ref<engine::CanvasGroup> CanvasGroup();

    virtual void Show();
    virtual void Hide();

protected:
    virtual void ChangeVisibilitySelf(bool isVisible);

private:
    engine::Tween FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    engine::Tween fade_;
};

class TavGameView : public TavBaseView {};
class TavInGameView : public TavBaseView {};
class TavMainMenuView : public engine::Component {};

}  // namespace Korvane::HyperCasual::Presentation::View
