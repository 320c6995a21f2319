/*
 * Turns the pointer's movement during a press into a drag per frame. The pointer events only
 * record positions; the frame step measures from the last frame's position, then moves the
 * starting point along.
 */
#include "game/misc/input_manager.h"

namespace Korvane::Pellora::Input {

void InputManager::Describe(engine::TypeBuilder<InputManager>& type) {
    type.Field("SettingValue", &InputManager::SettingValue)
        .Field("MaxDistance", &InputManager::MaxDistance)
        .Field("ReferenceValue", &InputManager::ReferenceValue);
}

void InputManager::OnPointerDown(const engine::PointerEvent& event) {
    position_ = startPos_ = event.Position;
}

void InputManager::OnPointerMoved(const engine::PointerEvent& event) {
    position_ = event.Position;
}

void InputManager::OnPointerUp(const engine::PointerEvent& /*event*/) {
    position_.reset();
    input_ = engine::Vec2(0.0f);
}

void InputManager::HandleFrame() {
    if (position_) {
        // With a `MaxDistance` of 100, moving 25 pixels left gives -0.25, and 150 gives -1.
        input_ = glm::clamp((*position_ - startPos_) / MaxDistance, -1.0f, 1.0f);
        startPos_ = *position_;
    }
}

}  // namespace Korvane::Pellora::Input
