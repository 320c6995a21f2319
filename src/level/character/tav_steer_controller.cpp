/*
 * Moves an object by one frame from a pair of axis values. Steer picks a handler by mode, and both
 * handlers scale their step by CurrentSpeed and the frame time. Horizontal mode keeps running
 * forward and uses the axis to turn or slide, while all-directions mode goes where the axes point.
 */
#include "level/character/tav_steer_controller.h"

#include "core/utils/kor_input_util.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace Korvane::HyperCasual::InputSystem {

namespace {

constexpr float kSteeringSpeedForMobile = 3.0f;

}  // namespace

void TavSteerController::Describe(engine::TypeBuilder<TavSteerController>& type) {
    type.Field("steerMode", &TavSteerController::SteerMode)
        .Field("currentSpeed", &TavSteerController::CurrentSpeed)
        .Field("isRotatable", &TavSteerController::IsRotatable)
        .Field("rotateSpeed", &TavSteerController::RotateSpeed);
}

void TavSteerController::Steer(float horizontal, float vertical) {
    if (SteerMode == Model::TavSteerMode::Horizontal) {
        const float drag =
            Engine::Utils::KorInputUtil::GetCrossPlatformHorizontalAxis(kSteeringSpeedForMobile);
        // A drag of exactly 0 means no sideways touch, so the passed value counts.
        OnSteerHorizontal(drag != 0.0f ? drag : horizontal);
    } else if (SteerMode == Model::TavSteerMode::AllDirections) {
        OnSteerAllDirections(horizontal, vertical);
    }
}

void TavSteerController::OnSteerAllDirections(float horizontal, float vertical) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 direction(horizontal, 0.0f, vertical);
    if (IsRotatable) {
        transform.LookAt(transform.Position() + direction);
    }
    // In world space, because the object may have just turned to face `direction`: along its own
    // axes, a 90 degree turn would count twice. The vector is not normalized, so half a stick
    // gives half the speed.
    transform.Translate(direction * (CurrentSpeed * engine::Time::DeltaTime()),
                        engine::Space::World);
}

void TavSteerController::OnSteerHorizontal(float horizontal) {
    const float seconds = engine::Time::DeltaTime();
    engine::Vec3 direction = engine::kForward;
    if (IsRotatable) {
        GetTransform().Rotate(engine::kUp, horizontal * RotateSpeed * seconds);
    } else {
        // Slides without turning: at 0.5, the step goes half as far sideways as forward.
        direction += engine::kRight * horizontal;
    }
    GetTransform().Translate(direction * (CurrentSpeed * seconds));
}

}  // namespace Korvane::HyperCasual::InputSystem
