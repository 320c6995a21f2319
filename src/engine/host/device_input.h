#pragma once

#include <SDL_events.h>

#include "engine/math/math.h"

namespace engine {

/// Queues an event of the mouse, a finger or a key for `Input`, and ignores any other.
/// `windowSize` is in the window's own units, which on a dense display are not pixels.
void QueueDeviceInput(const SDL_Event& event, const Vec2& windowSize);

}  // namespace engine
