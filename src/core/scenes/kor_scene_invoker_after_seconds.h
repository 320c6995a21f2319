#pragma once

#include "core/scenes/kor_scene_loaders.h"
#include "engine/async/routine.h"

namespace Korvane::Engine::SceneManagement {

/// Sets off a scene loader after a wait in game time, as a splash screen does.
class KorSceneInvokerAfterSeconds : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorSceneInvokerAfterSeconds>& type);

protected:
    void HandleCreated() override;
    void HandleStarted() override;

private:
    engine::Routine Execute();

    bool initializeOnCreate_ = false;
    bool initializeOnStart_ = true;
    engine::Ref<KorSceneLoaderBase> sceneLoader_;
    float seconds_ = 2.0f;
};

}  // namespace Korvane::Engine::SceneManagement
