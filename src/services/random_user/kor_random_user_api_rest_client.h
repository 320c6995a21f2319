#pragma once

#include <functional>
#include <memory>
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

    /// Fetches one picture after another until it is cancelled or stopped, or the client is
    /// destroyed. Each texture is the receiver's to destroy.
    engine::Routine GetRandomUserPictureCoroutine(
        std::function<void(engine::Ref<engine::Texture>)> onGet, ErrorHandler onError = {},
        float waitSeconds = kDefaultWaitSeconds);

private:
    /// Ends with its client, and a copy of the client has its own. A routine reads its client only
    /// while this lives.
    class Lifetime {
    public:
        Lifetime() = default;
        Lifetime(const Lifetime& /*other*/) {}
        // Nothing is copied, so assigning one to itself is harmless too.
        // NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
        Lifetime& operator=(const Lifetime& /*other*/) { return *this; }
        ~Lifetime() = default;

        std::weak_ptr<const void> Watch() const { return token_; }

    private:
        std::shared_ptr<const void> token_ = std::make_shared<char>();
    };

    Lifetime lifetime_;
};

}  // namespace Korvane::RandomUserApi
