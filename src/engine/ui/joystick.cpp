/*
 * Turns the pointer's place in the rectangle into a lean no longer than 1 and moves the knob to
 * match. Release and disabling bring both back to the centre.
 */
#include "engine/ui/joystick.h"

namespace engine {

void Joystick::Describe(TypeBuilder<Joystick>& type) {
    type.Base<PointerHandler>().Field("Handle", &Joystick::Handle);
}

void Joystick::OnPointerMoved(const PointerEvent& event) {
    const Rect rect = RectTransform::RectOf(GetTransform());
    if (!IsActiveAndEnabled() || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return;
    }
    const Vec2 local(GetTransform().InverseTransformPoint(Vec3(event.Position, 0.0f)));
    // Maps each axis to -1 to 1: 150 along a width of 200 gives 0.5.
    const Vec2 lean = (local - rect.Min()) / rect.Size() * 2.0f - 1.0f;
    // Only leans longer than 1 are shortened, so a corner becomes about (0.71, 0.71).
    Lean(lean / std::max(1.0f, glm::length(lean)));
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
    Lean(Vec2(0.0f));
}

void Joystick::HandleDisabled() {
    Lean(Vec2(0.0f));
}

void Joystick::Lean(const Vec2& lean) {
    lean_ = lean;
    if (Handle) {
        Handle->SetAnchoredPosition(lean * RectTransform::RectOf(GetTransform()).Size() * 0.5f);
    }
}

}  // namespace engine
