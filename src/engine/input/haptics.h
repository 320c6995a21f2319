#pragma once

#include "engine/reactive/signal.h"

namespace engine {

enum class Impact { Light, Medium, Heavy };

namespace Haptics {

/// Asks for one short vibration. Nothing happens on a device that cannot vibrate.
void Pulse(Impact impact);

/// Every pulse that is asked for. The window passes them on to the device.
const Signal<Impact>& Pulsed();

}  // namespace Haptics

}  // namespace engine
