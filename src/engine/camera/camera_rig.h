#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Moves the main camera to the view of the live virtual camera, and blends when that changes. A
/// scene opens on its live camera with no blend. With no virtual camera it leaves the camera alone.
class CameraRig {
public:
    static CameraRig& Current();

    /// Use `Current`.
    CameraRig();

    /// The enabled virtual camera of the highest priority; among equals, the one enabled last.
    Ref<VirtualCamera> Live() const;

    /// For `Runtime`.
    void Update();

private:
    friend class VirtualCamera;

    void OpenScene();
    void SwitchTo(Ref<VirtualCamera> camera);
    float BlendProgress() const;

    std::vector<VirtualCamera*> enabled_;
    Ref<VirtualCamera> shown_;
    CameraPose shownPose_;
    /// The camera that the blend leaves, which goes on following its target meanwhile.
    Ref<VirtualCamera> outgoing_;
    CameraPose outgoingPose_;
    double blendStart_ = 0.0;
    float blendTime_ = 0.0f;
    std::int64_t lastFrameWithoutBlend_ = 0;
    bool hasShownScene_ = false;
    Subscription sceneLoads_;
};

}  // namespace engine
