#pragma once

#include <functional>
#include <vector>

#include "engine/async/routine.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "services/random_user/picture_cycle.h"

namespace Korvane::RandomUserApi {

/// Hands out pictures as the web client does, but from a list and with no network.
class KorLocalRandomUserController : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorLocalRandomUserController>& type) {
        type.Field("avatars", &KorLocalRandomUserController::Avatars);
    }

    std::vector<engine::Ref<engine::Sprite>> Avatars;

    /// Set it to end the routines that are running.
    bool IsGetRandomUserPictureCoroutineCancelled = false;

    /// Picks one picture after another, at most one a frame, until it is cancelled or stopped or
    /// there is none to pick. It never fails.
    engine::Routine GetRandomUserPictureCoroutine(
        std::function<void(engine::Ref<engine::Sprite>)> onGet, ErrorHandler onError = {},
        float waitSeconds = kDefaultWaitSeconds);
};

}  // namespace Korvane::RandomUserApi
