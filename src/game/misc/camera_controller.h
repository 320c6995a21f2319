#pragma once

#include "game/locator/game_component.h"

namespace engine {
class VirtualCamera;
}

namespace Korvane::Pellora {

/// Sits on the object that the virtual cameras follow. It keeps that level with the character,
/// easing it sideways, and changes camera at the level's start and success.
class CameraController : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<CameraController>& type);

    float Speed = 0.0f;
    engine::Ref<engine::VirtualCamera> DollyCamera;
    engine::Ref<engine::VirtualCamera> FinishCamera;
    engine::Ref<engine::Transform> Target;

protected:
    void RegisterEventHandlers() override;

private:
    void HandleLateFrame() override;
    void UseFinishCamera(bool isFinished);
};

}  // namespace Korvane::Pellora
