#pragma once

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace engine {

class Graphic;

/// One press of the mouse or of a finger, in logical screen pixels.
struct PointerEvent {
    int TouchId = 0;
    Vec2 PressPosition{0.0f};
    Vec2 Position{0.0f};
    /// The movement since the last frame.
    Vec2 Delta{0.0f};
};

/// For a component that hears of presses on the graphics at and below its object. Only the nearest
/// one hears, and it goes on hearing until the release, wherever the pointer goes.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerMoved(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After `OnPointerUp`, if the pointer is still over the handler and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For a component that takes over a press at or below its object once the pointer has travelled
/// a little, as a list does from the buttons in it.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// In every frame of the drag, also those in which the pointer rests.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnDragEnded(const PointerEvent& event) = 0;
};

/// Takes the touches to the screen canvases.
namespace PointerEvents {

/// The topmost graphic that catches the pointer at a point of the screen.
Ref<Graphic> GraphicAt(const Vec2& point);

/// Whether the pointer, or with an id above 0 that touch, is over a graphic that catches it.
bool IsOverUi(int touchId = 0);

/// Whether the pointer's latest press began on a control, locked or not, or on anything drawn that
/// catches the pointer, such as a panel. A bare touch area does not count.
bool PressBeganOnUi();

/// Calls the handlers. For `Runtime`.
void Dispatch();

}  // namespace PointerEvents

}  // namespace engine
