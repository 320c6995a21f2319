#pragma once

#include "engine/scene/component.h"

namespace Korvane::HyperCasual {

/// Lets a drag pitch and yaw its object within limits.
class TavClampedObjectRotationWithTouchAndMouse : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavClampedObjectRotationWithTouchAndMouse>& type);

protected:
    void HandleFrame() override;

private:
    /// By the axis of the drag: x turns the yaw, y the pitch.
    float sensitivityX_ = 5.0f;
    float sensitivityY_ = 5.0f;
    /// By the axis of the rotation: x limits the pitch, y the yaw.
    float minX_ = 0.0f;
    float maxX_ = 0.0f;
    float minY_ = 0.0f;
    float maxY_ = 0.0f;
    engine::Vec2 lastPointer_{0.0f};
};

}  // namespace Korvane::HyperCasual
