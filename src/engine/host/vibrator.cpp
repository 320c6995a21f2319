/*
 * Holds on to the first haptic device that supports simple rumble, and plays pulses on it that
 * grow in both strength and length with the impact.
 */
#include "engine/host/vibrator.h"

namespace engine {

Vibrator::Vibrator() {
    for (int i = 0; haptics_.IsRunning() && !device_ && i < SDL_NumHaptics(); ++i) {
        device_.reset(SDL_HapticOpen(i));
        if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) {
            device_.reset();
        }
    }
}

void Vibrator::Pulse(Impact impact) const {
    if (device_) {
        // An impact of value 1 weighs 2, which gives 30 ms at two thirds of full strength.
        const auto weight = static_cast<Uint32>(impact) + 1;
        const Uint32 milliseconds = 15 * weight;
        SDL_HapticRumblePlay(device_.get(), static_cast<float>(weight) / 3, milliseconds);
    }
}

}  // namespace engine
