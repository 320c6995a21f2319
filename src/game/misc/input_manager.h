#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

namespace Korvane::Pellora::Input {

/// Measures the drag of a press on the graphics at and below its object.
class InputManager : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::TypeBuilder<InputManager>& type);

    float SettingValue = 0.0f;
    /// The pixels in one frame that count as a full drag.
    float MaxDistance = 100.0f;
    float ReferenceValue = 0.0f;

    /// The drag of the last frame, each axis from -1 to 1.
    const engine::Vec2& Input() const { return input_; }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerMoved(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    void HandleFrame() override;

    /// Where the pointer is, during a press.
    std::optional<engine::Vec2> position_;
    engine::Vec2 startPos_{0.0f};
    engine::Vec2 input_{0.0f};
};

}  // namespace Korvane::Pellora::Input
