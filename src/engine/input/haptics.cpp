/*
 * Emits each requested impact on a signal held in per-launch state, without storing the impact
 * itself.
 */
#include "engine/input/haptics.h"

#include "engine/base/launch.h"

namespace engine::Haptics {

namespace {

struct State {
    Signal<Impact> Pulsed;
};

}  // namespace

void Pulse(Impact impact) {
    PerLaunch<State>().Pulsed.Emit(impact);
}

const Signal<Impact>& Pulsed() {
    return PerLaunch<State>().Pulsed;
}

}  // namespace engine::Haptics
