#pragma once

#include "engine/async/routine.h"
#include "engine/camera/camera_noise.h"
#include "presentation/camera/kor_camera_base.h"

namespace Korvane::Engine::Rendering {

/// Switches a virtual camera in and out through its priority.
class KorRigCamera : public KorCameraBase {
public:
    static void Describe(engine::TypeBuilder<KorRigCamera>& type);

    /// The one that data names, or else the one on this object.
    engine::Ref<engine::VirtualCamera> CameraBase() const;

    /// The virtual camera's own.
    int Priority() const override { return CameraBase()->Priority; }

    void Activate() override;
    void Deactivate() override;

private:
    mutable engine::Ref<engine::VirtualCamera> cameraBase_;
};

/// A rig camera that can shake, through the noise of its virtual camera.
class KorRigVibrationCamera : public KorRigCamera, public IKorShake {
public:
    static void Describe(engine::TypeBuilder<KorRigVibrationCamera>& type);

    engine::Ref<engine::VirtualCamera> VirtualCamera() const { return CameraBase(); }
    engine::Ref<engine::CameraNoise> CamNoise();

    void Shake(float amplitude, float frequency, float duration) override;
    void StartShake(float amplitude, float frequency) override;
    void StopShake() override { StartShake(0.0f, 0.0f); }

protected:
    void HandleDisabled() override;

private:
    engine::Routine ShakeRoutine(float amplitude, float frequency, float duration);

    engine::Ref<engine::CameraNoise> camNoise_;
    engine::RoutineHandle lastShakeRoutine_;
};

}  // namespace Korvane::Engine::Rendering
