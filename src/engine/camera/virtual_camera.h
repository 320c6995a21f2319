#pragma once

#include "engine/scene/transform.h"

namespace engine {

/// Where a camera stands and how much it sees.
struct CameraPose {
    Vec3 Position{0.0f};
    Quat Rotation = kNoRotation;
    float FieldOfView = 60.0f;
};

/// A view that the main camera takes on while this is the live virtual camera: see `CameraRig`.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    int Priority = 10;
    /// Vertical, in degrees.
    float FieldOfView = 60.0f;
    /// The seconds that the view takes to come here from another virtual camera.
    float BlendTime = 1.0f;

    /// Without it the view is from this object's own position. The offsets are in world space.
    Ref<Transform> Follow;
    Vec3 FollowOffset{0.0f};
    /// Without it the view has this object's own rotation.
    Ref<Transform> LookAt;
    Vec3 LookAtOffset{0.0f};

    /// With the shake of a `CameraNoise` on the same object.
    CameraPose Pose() const;

protected:
    void HandleValidated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
};

}  // namespace engine
