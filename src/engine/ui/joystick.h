#pragma once

#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// An on-screen stick. It leans from the centre of its rectangle towards the finger, fully at the
/// edge, and springs back on release.
class Joystick : public Component, public PointerHandler {
public:
    static void Describe(TypeBuilder<Joystick>& type);

    /// The knob: a child that is anchored at the centre. Optional.
    Ref<RectTransform> Handle;

    /// From -1 to 1.
    float Horizontal() const { return lean_.x; }
    float Vertical() const { return lean_.y; }

    void OnPointerDown(const PointerEvent& event) override { OnPointerMoved(event); }
    void OnPointerMoved(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void HandleDisabled() override;

private:
    void Lean(const Vec2& lean);

    Vec2 lean_{0.0f};
};

}  // namespace engine
