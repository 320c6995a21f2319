/*
 * Turns queued device events into input state that changes only when a frame begins. The queueing
 * functions just append; `Advance` clears the previous frame's changes, applies events from the
 * front until one refuses, and then emits the finger signals. A refused event stays at the front
 * and holds back those behind it, so order is kept. The primary mouse button becomes a touch, and
 * touch 0 is mirrored back onto the pointer and the primary button, so both views agree. The
 * queries read the same state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <variant>
#include <vector>

#include "engine/base/launch.h"
#include "engine/base/time.h"

namespace engine::Input {

namespace {

// Devices number their fingers from 0, so the mouse can share the touch code without a clash.
constexpr std::int64_t kMouseFinger = -1;
// Counted from the last enumerator: `Middle` is 2, which gives 3 switches. A button added after it
// needs this line changed, or `Of` throws for it.
constexpr std::size_t kButtonCount = static_cast<std::size_t>(PointerButton::Middle) + 1;
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::RightAlt) + 1;

/// A button or a key, which changes at most once in a frame.
struct Switch {
    bool IsDown = false;
    bool HasChanged = false;

    /// False when the change has to wait for the next frame.
    bool Set(bool isDown) {
        // A repeat of the present state counts as applied, so it leaves the queue without looking
        // like a new press.
        if (isDown == IsDown) {
            return true;
        }
        // With a press and a release in one frame, the release stops here and leaves the press
        // visible until the next frame.
        if (HasChanged) {
            return false;
        }
        *this = {.IsDown = isDown, .HasChanged = true};
        return true;
    }

    bool WasPressed() const { return HasChanged && IsDown; }
    bool WasReleased() const { return HasChanged && !IsDown; }
};

struct MoveEvent {
    Vec2 Position;
};
struct ButtonEvent {
    PointerButton Button;
    bool IsDown;
};
struct TouchEvent {
    std::int64_t Finger;
    TouchPhase Phase;
    Vec2 Position;
};
struct KeyEvent {
    Key Code;
    bool IsDown;
};
struct ReleaseAllEvent {};

class Devices {
public:
    using Event = std::variant<MoveEvent, ButtonEvent, TouchEvent, KeyEvent, ReleaseAllEvent>;

    std::deque<Event> Queue;
    Vec2 PointerPosition{0.0f};
    std::vector<Touch> Touches;
    Signal<const Touch&> FingerDown;
    Signal<const Touch&> FingerUpdated;
    Signal<const Touch&> FingerUp;

    Switch& Of(PointerButton button) { return buttons_.at(static_cast<std::size_t>(button)); }
    Switch& Of(Key key) { return keys_.at(static_cast<std::size_t>(key)); }

    void Advance() {
        ForgetLastFrame();
        const auto apply = [this](const auto& event) { return Apply(event); };
        // An event is removed only once applied. With key down, key up and a move queued, the
        // first frame takes the key down, and the next takes the other two.
        while (!Queue.empty() && std::visit(apply, Queue.front())) {
            Queue.pop_front();
        }
        // Signals wait until the batch is applied, so handlers see the frame's final state. Events
        // that a handler queues wait for the next `Advance`.
        for (const Touch& touch : Touches) {
            if (touch.Phase == TouchPhase::Began) {
                FingerDown.Emit(touch);
            }
            (touch.IsLifted() ? FingerUp : FingerUpdated).Emit(touch);
        }
    }

private:
    void ForgetLastFrame() {
        for (Switch& button : buttons_) {
            button.HasChanged = false;
        }
        for (Switch& key : keys_) {
            key.HasChanged = false;
        }
        // Lifted touches must go before the phases are reset, or the loop below would turn them
        // back into resting fingers.
        std::erase_if(Touches, [](const Touch& touch) { return touch.IsLifted(); });
        for (Touch& touch : Touches) {
            touch.Phase = TouchPhase::Stationary;
            touch.Delta = Vec2(0.0f);
        }
    }

    // Each `Apply` returns false, and changes nothing, when its event has to wait a frame.

    bool Apply(const MoveEvent& event) {
        // Refused in the frame of the mouse's press, before anything is stored. With the button up
        // there is no such touch, and the move passes.
        if (!Apply(TouchEvent{kMouseFinger, TouchPhase::Moved, event.Position})) {
            return false;
        }
        mousePosition_ = event.Position;
        // The mouse moves the pointer freely only while touch 0 is absent. Touches are sorted by
        // id, so looking at the first is enough.
        if (Touches.empty() || Touches.front().Id != 0) {
            PointerPosition = event.Position;
        }
        return true;
    }

    bool Apply(const ButtonEvent& event) {
        if (event.Button != PointerButton::Primary) {
            return Of(event.Button).Set(event.IsDown);
        }
        // The primary switch is not set here but in `MirrorOnPointer`. If a finger already holds
        // touch 0, the mouse gets a higher id and leaves the pointer alone.
        const TouchPhase phase = event.IsDown ? TouchPhase::Began : TouchPhase::Ended;
        return Apply(TouchEvent{kMouseFinger, phase, mousePosition_});
    }

    bool Apply(const KeyEvent& event) {
        return event.Code == Key::None || Of(event.Code).Set(event.IsDown);
    }

    bool Apply(const TouchEvent& event) {
        // Only listed touches are searched, so numbers left in `fingers_` by earlier ones cannot
        // match.
        const auto touch = std::ranges::find(Touches, event.Finger,
                                             [this](const Touch& t) { return fingers_[t.Id]; });
        if (touch == Touches.end()) {
            // Without a touch to act on, a late move or lift is dropped; only a press starts
            // something.
            return event.Phase != TouchPhase::Began || Begin(event);
        }
        // The same finger coming down again waits until its lifted touch is forgotten. Its other
        // events are dropped.
        if (touch->IsLifted()) {
            return event.Phase != TouchPhase::Began;
        }
        // The frame of a press shows it where it came down.
        if (touch->Phase == TouchPhase::Began) {
            return false;
        }
        Continue(*touch, event);
        return true;
    }

    bool Apply(ReleaseAllEvent /*event*/) {
        const auto isFresh = [](const Switch& s) { return s.WasPressed(); };
        // A press made in this frame stays visible for the whole of it before everything is let
        // go.
        if (std::ranges::any_of(buttons_, isFresh) || std::ranges::any_of(keys_, isFresh)) {
            return false;
        }
        for (Touch& touch : Touches) {
            // A touch that has already ended keeps that phase and is not reported as cancelled.
            touch.Phase = touch.IsLifted() ? touch.Phase : TouchPhase::Canceled;
        }
        for (Switch& button : buttons_) {
            // No switch can refuse here, since one that went down in this frame was ruled out
            // above.
            button.Set(false);
        }
        for (Switch& key : keys_) {
            key.Set(false);
        }
        return true;
    }

    bool Begin(const TouchEvent& event) {
        // A finger lifted in this frame is about to free its id, which may be the pointer's.
        if (std::ranges::any_of(Touches, &Touch::IsLifted)) {
            return false;
        }
        int id = 0;
        // Finds the first gap in the sorted ids: 0, 1, 3 gives 2. The id is then also the place to
        // insert, which keeps the order.
        while (id < std::ssize(Touches) && Touches[id].Id == id) {
            ++id;
        }
        fingers_.resize(std::max<std::size_t>(fingers_.size(), id + 1));
        fingers_[id] = event.Finger;
        const Touch touch{
            .Id = id, .Position = event.Position, .DeltaTime = static_cast<float>(Time::kStep)};
        MirrorOnPointer(*Touches.insert(Touches.begin() + id, touch));
        return true;
    }

    void Continue(Touch& touch, const TouchEvent& event) {
        // Several moves in one frame add up: from 10 to 12 to 15 gives 5.
        touch.Delta += event.Position - touch.Position;
        touch.Position = event.Position;
        if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Canceled) {
            touch.Phase = event.Phase;
        } else if (touch.Delta != Vec2(0.0f)) {
            touch.Phase = TouchPhase::Moved;
        }
        MirrorOnPointer(touch);
    }

    void MirrorOnPointer(const Touch& touch) {
        if (touch.Id == 0) {
            PointerPosition = touch.Position;
            // The result needs no check: `Apply` holds back a lift in the frame of the press, and
            // `Begin` a press in the frame of a lift.
            Of(PointerButton::Primary).Set(!touch.IsLifted());
        }
    }

    std::array<Switch, kButtonCount> buttons_;
    std::array<Switch, kKeyCount> keys_;
    // Kept apart from `PointerPosition`, which may follow a finger, so that a mouse press starts
    // where the mouse is.
    Vec2 mousePosition_{0.0f};
    /// The device's number for each touch id.
    std::vector<std::int64_t> fingers_;
};

Devices& Current() {
    return PerLaunch<Devices>();
}

}  // namespace

Vec2 PointerPosition() {
    return Current().PointerPosition;
}

bool IsHeld(PointerButton button) {
    return Current().Of(button).IsDown;
}

bool WasPressed(PointerButton button) {
    return Current().Of(button).WasPressed();
}

bool WasReleased(PointerButton button) {
    return Current().Of(button).WasReleased();
}

bool IsHeld(Key key) {
    return Current().Of(key).IsDown;
}

bool WasPressed(Key key) {
    return Current().Of(key).WasPressed();
}

bool WasReleased(Key key) {
    return Current().Of(key).WasReleased();
}

// The span views the live list, so it must not be kept past the next `Advance`.
std::span<const Touch> Touches() {
    return Current().Touches;
}

const Signal<const Touch&>& FingerDown() {
    return Current().FingerDown;
}

const Signal<const Touch&>& FingerUpdated() {
    return Current().FingerUpdated;
}

const Signal<const Touch&>& FingerUp() {
    return Current().FingerUp;
}

void QueuePointerMove(const Vec2& position) {
    Current().Queue.emplace_back(MoveEvent{position});
}

void QueuePointerButton(PointerButton button, bool isDown) {
    Current().Queue.emplace_back(ButtonEvent{button, isDown});
}

void QueueTouch(std::int64_t finger, TouchPhase phase, const Vec2& position) {
    Current().Queue.emplace_back(TouchEvent{finger, phase, position});
}

void QueueKey(Key key, bool isDown) {
    Current().Queue.emplace_back(KeyEvent{key, isDown});
}

void QueueReleaseAll() {
    Current().Queue.emplace_back(ReleaseAllEvent{});
}

void Advance() {
    Current().Advance();
}

}  // namespace engine::Input
