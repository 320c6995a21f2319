/*
 * Turns touches into presses, moves, drags and clicks on the topmost graphic under them.
 * `Dispatch` sends a new touch to `Begin`, which picks the handlers and stores them in a `Press`,
 * and later phases to `Move`, then to `End` once lifted. Moves and drags go to the handlers picked
 * at the start, wherever the touch travels. The presses are kept per launch by touch id.
 */
#include "engine/ui/pointer_events.h"

#include <algorithm>
#include <map>

#include "engine/base/launch.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic_walk.h"
#include "engine/ui/rect_transform.h"

namespace engine::PointerEvents {

namespace {

/// How far a finger may wander, in pixels, before a list takes it for a drag.
constexpr float kDragThreshold = 20.0f;

struct Press {
    PointerEvent Event;
    Ref<PointerHandler> Handler;
    Ref<DragHandler> Draggable;
    bool IsDragging = false;
};

struct State {
    std::map<int, Press> PressByTouch;
    bool PressBeganOnUi = false;
};

// The clip is tested before `CoversScreen`, so even a graphic that covers the screen catches
// nothing outside its list.
bool Catches(const Graphic& graphic, const Inherited& inherited, const Vec2& point) {
    if (!graphic.BlocksRaycasts || !inherited.BlocksRaycasts ||
        (inherited.Clip && !inherited.Clip->Contains(point))) {
        return false;
    }
    const auto rect = graphic.GetComponent<RectTransform>();
    return graphic.CoversScreen || (rect && rect->ContainsScreenPoint(point));
}

/// The nearest enabled component at or above the graphic that implements `Handler`.
template <class Handler>
Ref<Handler> HandlerOf(Ref<Graphic> graphic) {
    for (Ref<Transform> at = graphic ? &graphic->GetTransform() : nullptr; at; at = at->Parent()) {
        for (const auto& component : at->GetSceneObject().Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->Enabled()) {
                return handler;
            }
        }
    }
    return {};
}

template <class Handler>
void Send(Ref<Handler> handler, void (Handler::*step)(const PointerEvent&), const Press& press) {
    if (handler) {
        // The guard keeps a failing handler from stopping the dispatch of the other touches.
        Guarded([&] { (handler.Get()->*step)(press.Event); }, ObjectTable::Find(handler.Id()));
    }
}

void Begin(State& state, const Touch& touch) {
    const Ref<Graphic> graphic = GraphicAt(touch.Position);
    Press& press = state.PressByTouch[touch.Id];
    // Lifted touches leave their entry in the map, so the whole press is replaced here. Otherwise
    // a reused id would start out as dragging.
    press = {.Event = {touch.Id, touch.Position, touch.Position},
             .Handler = HandlerOf<PointerHandler>(graphic),
             .Draggable = HandlerOf<DragHandler>(graphic)};
    if (touch.Id == 0) {
        // An undrawn graphic counts only if its handler is a control, so a press on an invisible
        // joystick area does not count as one on the UI.
        state.PressBeganOnUi = graphic && (graphic->IsDrawn() || press.Handler.As<Control>());
    }
    Send(press.Handler, &PointerHandler::OnPointerDown, press);
}

void Move(Press& press, const Touch& touch) {
    press.Event.Position = touch.Position;
    press.Event.Delta = touch.Delta;
    // Measured from where the press began, so a slow drag also passes the threshold.
    const Vec2 travel = touch.Position - press.Event.PressPosition;
    if (press.Draggable && !press.IsDragging && glm::length(travel) > kDragThreshold) {
        press.IsDragging = true;
        // The first drag step carries the whole travel, so the list catches up with the finger.
        // After two moves of 12 pixels it receives 24, not 12.
        press.Event.Delta = travel;
        // The pressed handler is released and forgotten as the drag takes over, so it gets no
        // further moves and no click.
        Send(std::exchange(press.Handler, {}), &PointerHandler::OnPointerUp, press);
    }
    if (press.IsDragging) {
        Send(press.Draggable, &DragHandler::OnDrag, press);
    } else if (touch.Delta != Vec2(0.0f)) {
        Send(press.Handler, &PointerHandler::OnPointerMoved, press);
    }
}

void End(const Press& press, const Touch& touch) {
    if (press.IsDragging) {
        Send(press.Draggable, &DragHandler::OnDragEnded, press);
        return;
    }
    // The release comes before the click. The click then needs a touch that ended normally, over a
    // graphic that leads to the same handler, so sliding off a button before lifting cancels it.
    Send(press.Handler, &PointerHandler::OnPointerUp, press);
    if (touch.Phase == TouchPhase::Ended && press.Handler &&
        press.Handler == HandlerOf<PointerHandler>(GraphicAt(touch.Position))) {
        Send(press.Handler, &PointerHandler::OnPointerClick, press);
    }
}

}  // namespace

Ref<Graphic> GraphicAt(const Vec2& point) {
    Ref<Graphic> topmost;
    for (const Canvas* canvas : Canvas::OnScreen()) {
        WalkGraphics(canvas->GetTransform(), [&](Graphic& graphic, const Inherited& inherited) {
            if (Catches(graphic, inherited, point)) {
                // Visits run from bottom to top, so the last graphic that catches the point is the
                // topmost.
                topmost = &graphic;
            }
        });
    }
    return topmost;
}

bool IsOverUi(int touchId) {
    if (touchId == 0) {
        // Id 0 is answered from the pointer position, so it needs no entry among the touches.
        return static_cast<bool>(GraphicAt(Input::PointerPosition()));
    }
    return std::ranges::any_of(Input::Touches(), [touchId](const Touch& touch) {
        return touch.Id == touchId && GraphicAt(touch.Position);
    });
}

bool PressBeganOnUi() {
    return PerLaunch<State>().PressBeganOnUi;
}

void Dispatch() {
    auto& state = PerLaunch<State>();
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            Begin(state, touch);
            continue;
        }
        Press& press = state.PressByTouch[touch.Id];
        // Runs in the lifting frame too, so `End` sees the final position, and a drag can still
        // begin there.
        Move(press, touch);
        if (touch.IsLifted()) {
            End(press, touch);
        }
    }
}

}  // namespace engine::PointerEvents
