#include "engine/camera/camera_noise.h"

#include <cmath>

#include "engine/base/time.h"

namespace engine {

namespace {

constexpr float kReach = 0.1f;
constexpr double kRadiansPerSecond = 5.0 * 2.0 * kPi;

/// From -1 to 1. Two waves at unrelated rates, and other rates on each channel, never fall into a
/// pattern that the eye would notice.
float Wobble(double phase, int channel) {
    const double angle = phase * kRadiansPerSecond * (0.8 + 0.083 * channel) + 2.4 * channel;
    return static_cast<float>(0.7 * std::sin(angle) + 0.3 * std::sin(1.73 * angle + 1.0));
}

Vec3 Wobbles(double phase, int firstChannel) {
    return {Wobble(phase, firstChannel), Wobble(phase, firstChannel + 2),
            Wobble(phase, firstChannel + 4)};
}

}  // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
    type.Field("AmplitudeGain", &CameraNoise::AmplitudeGain)
        .Field("FrequencyGain", &CameraNoise::FrequencyGain);
}

void CameraNoise::Shake(CameraPose& pose) const {
    pose.Position += pose.Rotation * Wobbles(phase_, 0) * (kReach * AmplitudeGain);
    pose.Rotation *= FromEuler(Wobbles(phase_, 1) * AmplitudeGain);
}

void CameraNoise::HandleFrame() {
    phase_ += Time::DeltaTime() * FrequencyGain;
}

}  // namespace engine
