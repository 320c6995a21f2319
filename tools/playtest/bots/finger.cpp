/*
 * Plays the part of a single primary pointer by queuing moves and button changes. `isDown_` keeps
 * presses and releases paired, and `position_` remembers where the pointer was left, so that a
 * drag goes on from there. `TryClick` looks for a button that a player could really hit, then
 * presses and releases at its middle.
 */
#include "bots/finger.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace playtest {

namespace Input = engine::Input;

void Finger::Press(const engine::Vec2& position) {
    // Lifting first keeps two downs from being queued without an up between them.
    Release();
    position_ = position;
    isDown_ = true;
    Input::QueuePointerMove(position_);
    Input::QueuePointerButton(engine::PointerButton::Primary, true);
}

void Finger::Drag(float pixels) {
    position_.x = std::clamp(position_.x + pixels, 0.0f, engine::Screen::kWidth);
    Input::QueuePointerMove(position_);
}

void Finger::Release() {
    if (std::exchange(isDown_, false)) {
        Input::QueuePointerButton(engine::PointerButton::Primary, false);
    }
}

bool Finger::TryClick(std::string_view name) {
    // Far fewer graphics are enabled than there are objects in a level.
    for (const engine::Graphic* graphic : engine::Graphic::AllEnabled()) {
        const auto button = graphic->GetComponentInParent<engine::Button>();
        if (!button || button->GetSceneObject().Name() != name || !button->CanBeUsed()) {
            continue;
        }
        const engine::Vec2 middle(button->GetComponent<engine::RectTransform>()->WorldCenter());
        const auto top = engine::PointerEvents::GraphicAt(middle);
        // The top graphic may be a label inside the button. Anything from outside it covers the
        // button, and the search goes on.
        if (top && top->GetTransform().IsChildOf(button->GetTransform())) {
            Press(middle);
            Release();
            return true;
        }
    }
    return false;
}

}  // namespace playtest
