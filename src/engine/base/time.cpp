/*
 * Derives all time from counted frames. Unscaled time is the frame count times the step, so
 * rounding does not pile up; scaled time has to be summed, because the scale may differ from frame
 * to frame.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/launch.h"

namespace engine::Time {

namespace {

struct Clock {
    std::int64_t Frame = 0;
    double ScaledNow = 0.0;
    double ScaledDelta = kStep;
    float Scale = 1.0f;
};

}  // namespace

float DeltaTime(TimeMode mode) {
    return static_cast<float>(mode == TimeMode::Scaled ? PerLaunch<Clock>().ScaledDelta : kStep);
}

double Now(TimeMode mode) {
    const Clock& clock = PerLaunch<Clock>();
    return mode == TimeMode::Scaled ? clock.ScaledNow : static_cast<double>(clock.Frame) * kStep;
}

std::int64_t FrameCount() {
    return PerLaunch<Clock>().Frame;
}

float Scale() {
    return PerLaunch<Clock>().Scale;
}

void SetScale(float scale) {
    PerLaunch<Clock>().Scale = std::max(scale, 0.0f);
}

void Advance() {
    Clock& clock = PerLaunch<Clock>();
    ++clock.Frame;
    // The scale is read only here, so a change during a frame leaves that frame's delta alone. At
    // 0.5 the delta is 1/120 of a second.
    clock.ScaledDelta = kStep * clock.Scale;
    clock.ScaledNow += clock.ScaledDelta;
}

}  // namespace engine::Time
