#pragma once

#include "engine/scene/transform.h"

namespace Korvane::HyperCasual::Cam {

/// Keeps its object at an offset from a target, rigidly or on a spring.
class TavSmoothCameraFollow : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavSmoothCameraFollow>& type);

protected:
    void HandleLateFrame() override;

private:
    bool smoothFollow_ = false;
    float smoothTime_ = 0.5f;
    engine::Vec3 followOffset_{0.0f};
    engine::Ref<engine::Transform> target_;
    engine::Vec3 velocity_{0.0f};
};

}  // namespace Korvane::HyperCasual::Cam
