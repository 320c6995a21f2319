#pragma once

#include "game/locator/game_component.h"

namespace engine {
struct Touch;
}

namespace Korvane::Vantrel {

/// Publishes each finger's drag as the messages of `TouchEvents`.
class PlayerSwerve : public Pellora::GameComponent {
public:
    static void Describe(engine::TypeBuilder<PlayerSwerve>& type);

protected:
    void RegisterEventHandlers() override;

private:
    static void OnFingerDown();
    void OnFingerUpdate(const engine::Touch& finger) const;
    static void OnFingerUp();

    float speedMultiplier_ = 1.0f;
};

}  // namespace Korvane::Vantrel
