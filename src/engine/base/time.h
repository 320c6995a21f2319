#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline float ToSeconds(TimeSpan span) {
    return static_cast<float>(std::chrono::duration<double>(span).count());
}

/// Game time follows the time scale and stands still at 0; unscaled time never stops.
enum class TimeMode { Scaled, Unscaled };

/// The game's clock. It counts frames and never looks at the wall. Main thread only.
namespace Time {

/// Every frame is this long in unscaled time, however fast the display is.
inline constexpr double kStep = 1.0 / 60.0;

/// A wait counts as over this much early, so that rounding never costs it a frame.
inline constexpr double kTolerance = 1e-5;

float DeltaTime(TimeMode mode = TimeMode::Scaled);

/// Seconds from the launch to the start of this frame.
double Now(TimeMode mode = TimeMode::Scaled);

std::int64_t FrameCount();

float Scale();

/// Applies from the next frame.
void SetScale(float scale);

/// Begins a frame. For `Runtime`.
void Advance();

}  // namespace Time

}  // namespace engine
