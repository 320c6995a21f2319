#pragma once

#include <cstdint>
#include <span>

#include "engine/input/key.h"
#include "engine/input/touch.h"
#include "engine/reactive/signal.h"

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };

/// The pointer, the touches and the keys, as they are throughout this frame. Positions are logical
/// screen pixels from the bottom left. The mouse with its primary button down is also a touch, and
/// touch 0 is also the pointer with its primary button down. Main thread only.
namespace Input {

Vec2 PointerPosition();

/// True from the frame of the press until the frame before the release.
bool IsHeld(PointerButton button = PointerButton::Primary);
/// True in the one frame of the press.
bool WasPressed(PointerButton button = PointerButton::Primary);
/// True in the one frame of the release.
bool WasReleased(PointerButton button = PointerButton::Primary);

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);

/// In order of id. A lifted finger is listed one last time.
std::span<const Touch> Touches();

/// For each finger, at the start of the frame: down in its first frame, up in its last, and
/// updated in every frame before the last.
const Signal<const Touch&>& FingerDown();
const Signal<const Touch&>& FingerUpdated();
const Signal<const Touch&>& FingerUp();

// The window, tests and bots feed these. They take effect in order from the next frame on. What
// would hide a press or a release of the same frame waits a frame more, so that no tap is lost.

void QueuePointerMove(const Vec2& position);
void QueuePointerButton(PointerButton button, bool isDown);
/// `finger` is the device's own number for it, 0 or more.
void QueueTouch(std::int64_t finger, TouchPhase phase, const Vec2& position);
void QueueKey(Key key, bool isDown);
/// Lets go of everything and cancels every touch, as when the window loses the focus.
void QueueReleaseAll();

/// Begins a frame. For `Runtime`.
void Advance();

}  // namespace Input

}  // namespace engine
