#pragma once

#include <functional>
#include <string>

#include "engine/async/routine.h"
#include "engine/render/texture.h"
#include "services/random_user/picture_cycle.h"

namespace Korvane::RandomUserApi {

/// Fetches pictures of random users from the host in the setting "RandomUserUrl".
class KorRandomUserApiRestClient {
public:
    static std::string Url();

    /// Set it to end the routines that are running.
    bool IsGetRandomUserPictureCoroutineCancelled = false;

    /// Fetches one picture after another until it is cancelled or stopped. Each texture is the
    /// receiver's to destroy. The client must outlive the routine.
    engine::Routine GetRandomUserPictureCoroutine(
        std::function<void(engine::Ref<engine::Texture>)> onGet, ErrorHandler onError = {},
        float waitSeconds = kDefaultWaitSeconds);
};

}  // namespace Korvane::RandomUserApi
