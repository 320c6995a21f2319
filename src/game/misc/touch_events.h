#pragma once

#include "engine/math/math.h"
#include "level/events/tav_base_event.h"

namespace Korvane::Vantrel {

struct TouchEvents {
    struct Touch {};

    struct TouchStates {
        struct OnSwerveStart : HyperCasual::Events::TavBaseEvent {};
        struct OnSwerve : HyperCasual::Events::TavBaseEvent {
            /// How far the finger has moved since the last message.
            engine::Vec2 vector2{0.0f};
        };
        struct OnSwerveEnd : HyperCasual::Events::TavBaseEvent {};
    };
};

}  // namespace Korvane::Vantrel
