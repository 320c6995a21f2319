/*
 * Turns pointer drags into pitch and yaw. In each frame a new press first resets the reference
 * point; then, while the pointer is held, its movement since the last frame is scaled by the
 * sensitivities and the frame time, and the clamped angles are written back with a roll of 0.
 */
#include "level/character/tav_clamped_object_rotation_with_touch_and_mouse.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace Korvane::HyperCasual {

namespace {

/// An angle above 180 stands for a negative one, which only `from` limits.
float ClampAngle(float angle, float from, float to) {
    // With limits of -30 and 40, -10 becomes 350 and stays, 320 is raised to 330, which is -30,
    // and 50 drops to 40.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle > 180.0f) {
        return std::max(angle, from + 360.0f);
    }
    return angle < from ? from : std::min(angle, to);
}

}  // namespace

void TavClampedObjectRotationWithTouchAndMouse::Describe(
    engine::TypeBuilder<TavClampedObjectRotationWithTouchAndMouse>& type) {
    using Self = TavClampedObjectRotationWithTouchAndMouse;
    type.Field("sensitivityX", &Self::sensitivityX_)
        .Field("sensitivityY", &Self::sensitivityY_)
        .Field("minX", &Self::minX_)
        .Field("maxX", &Self::maxX_)
        .Field("minY", &Self::minY_)
        .Field("maxY", &Self::maxY_);
}

void TavClampedObjectRotationWithTouchAndMouse::HandleFrame() {
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    // Without this, the first drag would be measured from where the previous one ended, and the
    // object would jump.
    if (engine::Input::WasPressed()) {
        lastPointer_ = pointer;
    }
    if (!engine::Input::IsHeld()) {
        return;
    }
    const engine::Vec2 drag = (pointer - lastPointer_) * engine::Time::DeltaTime();
    const engine::Vec3 angles = GetTransform().EulerAngles();
    GetTransform().SetEulerAngles({ClampAngle(angles.x - sensitivityY_ * drag.y, minX_, maxX_),
                                   ClampAngle(angles.y + sensitivityX_ * drag.x, minY_, maxY_),
                                   0.0f});
    lastPointer_ = pointer;
}

}  // namespace Korvane::HyperCasual
