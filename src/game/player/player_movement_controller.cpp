/*
 * Moves the character while canMove is set: sideways by the pointer's drag, forward at the tuned
 * speed. Level start sets that switch, success clears it, and a push back holds it off until its
 * tween ends.
 */
#include "game/player/player_movement_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/touch_events.h"
#include "game/player/player_data_controller.h"

namespace Korvane::Pellora::Player {

void PlayerMovementController::Describe(engine::TypeBuilder<PlayerMovementController>& type) {
    type.Field("StrafeSpeed", &PlayerMovementController::StrafeSpeed)
        .Field("StrafeLerpSpeed", &PlayerMovementController::StrafeLerpSpeed);
}

void PlayerMovementController::RegisterEventHandlers() {
    using OnSwerve = Vantrel::TouchEvents::TouchStates::OnSwerve;
    Subscribe<TavLevelEvents::OnStart>([this] { canMove = true; });
    Subscribe<TavLevelEvents::OnSuccess>([this] { canMove = false; });
    Subscribe<OnSwerve>([this](const OnSwerve& swerve) { MovementXAxis(swerve.vector2); });
}

void PlayerMovementController::HandleFrame() {
    // Read even while the character may not move, so that the last position stays current and the
    // run does not resume with a sideways jump.
    ReadPointer();
    if (!canMove) {
        return;
    }
    const Data::VO::PlayerData& tuning = PlayerDataController::PlayerData();
    const float deltaTime = engine::Time::DeltaTime();
    engine::Transform& transform = GetTransform();

    // A drag of 10 pixels with a StrafeSpeed of 0.5 and a frame of 0.02 seconds moves 0.1 units.
    transform.Translate(engine::kRight * (moveFactorX_ * StrafeSpeed * deltaTime),
                        engine::Space::World);
    // The absolute value keeps the lower bound below the upper, as std::clamp requires: both -3
    // and 3 give the strip from -3 to 3.
    const float halfWidth = std::abs(tuning.ClampPosition.x);
    engine::Vec3 position = transform.LocalPosition();
    position.x = std::clamp(position.x, -halfWidth, halfWidth);
    transform.SetLocalPosition(position);

    transform.Translate(engine::kForward * (tuning.ForwardSpeed * deltaTime));
}

void PlayerMovementController::ReadPointer() {
    const float x = engine::Input::PointerPosition().x;
    // The frame of the press does not count as a drag, since a new touch may land far from the
    // last position.
    const bool isDragging = engine::Input::IsHeld() && !engine::Input::WasPressed();
    moveFactorX_ = isDragging ? x - lastFrameInputPositionX_ : 0.0f;
    lastFrameInputPositionX_ = x;
}

void PlayerMovementController::PushPlayerBack(float amount) {
    canMove = false;
    // An earlier push would let the run go on in the middle of this one.
    pushBack_.Kill();
    // The target is measured from the present position: a push of 5 at z 20 ends at 15.
    pushBack_ = engine::Tweens::MoveZ(GetTransform(), GetTransform().Position().z - amount, 0.5f)
                    .WithEase(engine::Ease::OutSine)
                    .OnComplete([this] {
                        // The level is asked when the push ends, so a finish or success reached
                        // during that half second keeps the character still.
                        const auto level = Singleton::Instance()->LevelManager();
                        canMove = !level->IsFinishReached && !level->IsSuccess;
                    });
}

}  // namespace Korvane::Pellora::Player
