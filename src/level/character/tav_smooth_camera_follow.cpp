/*
 * Places its object at the target's position plus a fixed offset, in the late frame step. The
 * offset is added without regard to the target's rotation, and only the position is written.
 */
#include "level/character/tav_smooth_camera_follow.h"

#include "engine/base/time.h"

namespace Korvane::HyperCasual::Cam {

void TavSmoothCameraFollow::Describe(engine::TypeBuilder<TavSmoothCameraFollow>& type) {
    type.Field("smoothFollow", &TavSmoothCameraFollow::smoothFollow_)
        .Field("smoothTime", &TavSmoothCameraFollow::smoothTime_)
        .Field("followOffset", &TavSmoothCameraFollow::followOffset_)
        .Field("target", &TavSmoothCameraFollow::target_);
}

void TavSmoothCameraFollow::HandleLateFrame() {
    if (!target_) {
        return;
    }
    engine::Vec3 position = target_->Position() + followOffset_;
    if (smoothFollow_) {
        // `velocity_` carries the damping's speed from one frame to the next, so it is a field and
        // not a local.
        position = engine::SmoothDamp(GetTransform().Position(), position, velocity_, smoothTime_,
                                      engine::Time::DeltaTime());
    }
    GetTransform().SetPosition(position);
}

}  // namespace Korvane::HyperCasual::Cam
