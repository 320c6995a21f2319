#pragma once

#include "engine/math/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as it is in this frame. Amounts are logical pixels, so they are already
/// scaled to mean the same on every display.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0.0f};
    /// The movement since the last frame, and the seconds that it took.
    Vec2 Delta{0.0f};
    float DeltaTime = 0.0f;

    bool IsLifted() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

}  // namespace engine
