#pragma once

#include "engine/input/haptics.h"
#include "engine/render/gl/context.h"

namespace engine {

/// The first device that can vibrate. Where there is none, it does nothing.
class Vibrator {
public:
    Vibrator();

    void Pulse(Impact impact) const;

private:
    gl::Subsystem haptics_{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device_{nullptr, SDL_HapticClose};
};

}  // namespace engine
