/*
 * Starts a routine on creation or on start, as two described fields choose, which waits and then
 * calls Load on the referenced scene loader. The loader decides which scene is loaded and how.
 */
#include "core/scenes/kor_scene_invoker_after_seconds.h"

namespace Korvane::Engine::SceneManagement {

void KorSceneInvokerAfterSeconds::Describe(engine::TypeBuilder<KorSceneInvokerAfterSeconds>& type) {
    type.Field("initializeOnCreate", &KorSceneInvokerAfterSeconds::initializeOnCreate_)
        .Field("initializeOnStart", &KorSceneInvokerAfterSeconds::initializeOnStart_)
        .Field("sceneLoader", &KorSceneInvokerAfterSeconds::sceneLoader_)
        .Field("seconds", &KorSceneInvokerAfterSeconds::seconds_);
}

void KorSceneInvokerAfterSeconds::HandleCreated() {
    if (initializeOnCreate_) {
        engine::StartRoutine(*this, Execute());
    }
}

void KorSceneInvokerAfterSeconds::HandleStarted() {
    if (initializeOnStart_) {
        engine::StartRoutine(*this, Execute());
    }
}

engine::Routine KorSceneInvokerAfterSeconds::Execute() {
    // Zero or a negative number skips the wait, and the routine goes straight on to Load.
    if (seconds_ > 0.0f) {
        co_await engine::Delay(seconds_);
    }
    sceneLoader_->Load();
}

}  // namespace Korvane::Engine::SceneManagement
