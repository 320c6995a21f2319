#include "services/random_user/kor_local_random_user_controller.h"

#include "engine/base/random.h"

namespace Korvane::RandomUserApi {

engine::Routine KorLocalRandomUserController::GetRandomUserPictureCoroutine(
    std::function<void(engine::Ref<engine::Sprite>)> onGet, ErrorHandler /*onError*/,
    float waitSeconds) {
    // Another component may be running the routine, and may outlive this one.
    const engine::Ref self(this);
    const auto goesOn = [self] {
        return self && !self->IsGetRandomUserPictureCoroutineCancelled && !self->Avatars.empty();
    };

    IsGetRandomUserPictureCoroutineCancelled = false;
    while (goesOn()) {
        onGet(Avatars[engine::Random::NewGenerator().Range(0, static_cast<int>(Avatars.size()))]);
        if (goesOn()) {
            // Even `kNoWait` waits for the next frame, or this one would never end.
            co_await engine::Delay(waitSeconds);
        }
    }
}

}  // namespace Korvane::RandomUserApi
