#pragma once

#include "engine/tween/tween.h"
#include "game/locator/game_component.h"

namespace Korvane::Pellora::Player {

/// Runs the character forward, and steers it within its strip by the drag of the pointer.
class PlayerMovementController : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<PlayerMovementController>& type);

    /// Units a second, for each pixel that the pointer moves in a frame.
    float StrafeSpeed = 0.0f;
    float StrafeLerpSpeed = 0.0f;
    bool canMove = false;

    /// The run goes on half a second later, unless the finish line has been crossed.
    void PushPlayerBack(float amount);

protected:
    void RegisterEventHandlers() override;

    /// Hears the swerve messages. Steering does not use them: it reads the pointer itself.
    virtual void MovementXAxis(const engine::Vec2& /*swerve*/) {}

private:
    void HandleFrame() override;
    void ReadPointer();

    float moveFactorX_ = 0.0f;
    float lastFrameInputPositionX_ = 0.0f;
    engine::Tween pushBack_;
};

}  // namespace Korvane::Pellora::Player
