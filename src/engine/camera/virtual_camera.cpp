/*
 * Works out a pose on demand from the object's transform, its targets and its noise, and keeps the
 * rig's list in step with whether the camera is enabled. That list holds plain pointers, so a
 * camera must leave it before it is destroyed.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/base/require.h"
#include "engine/camera/camera_noise.h"
#include "engine/camera/camera_rig.h"

namespace engine {

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Field("Priority", &VirtualCamera::Priority)
        .Field("FieldOfView", &VirtualCamera::FieldOfView)
        .Field("BlendTime", &VirtualCamera::BlendTime)
        .Field("Follow", &VirtualCamera::Follow)
        .Field("FollowOffset", &VirtualCamera::FollowOffset)
        .Field("LookAt", &VirtualCamera::LookAt)
        .Field("LookAtOffset", &VirtualCamera::LookAtOffset);
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{GetTransform().Position(), GetTransform().Rotation(), FieldOfView};
    if (Follow) {
        pose.Position = Follow->Position() + FollowOffset;
    }
    if (LookAt) {
        // The aim is taken from the position after following: from (0, 0, 4) to a target at (0, 0,
        // 10) it is (0, 0, 6).
        pose.Rotation = LookRotation(LookAt->Position() + LookAtOffset - pose.Position);
    }
    // The shake comes last, since following and aiming would overwrite it.
    if (const auto noise = GetComponent<CameraNoise>(); noise && noise->Enabled()) {
        noise->Shake(pose);
    }
    return pose;
}

void VirtualCamera::HandleValidated() {
    RequireInRange("FieldOfView", FieldOfView, 1.0f, 179.0f);
}

void VirtualCamera::HandleEnabled() {
    // Joining at the end is what makes the camera enabled last win a tie.
    CameraRig::Current().enabled_.push_back(this);
}

void VirtualCamera::HandleDisabled() {
    std::erase(CameraRig::Current().enabled_, this);
}

}  // namespace engine
