/*
 * Connects the camera classes to virtual cameras: activating or deactivating one writes its high
 * or low priority into the rig. The vibration camera adds shaking by setting the two gains of the
 * rig's noise, either until told to stop or for a time kept by a routine.
 */
#include "presentation/camera/kor_rig_cameras.h"

namespace Korvane::Engine::Rendering {

void KorRigCamera::Describe(engine::TypeBuilder<KorRigCamera>& type) {
    type.Base<KorCameraBase>().Field("cameraBase", &KorRigCamera::cameraBase_);
}

engine::Ref<engine::VirtualCamera> KorRigCamera::CameraBase() const {
    if (!cameraBase_) {
        // Looked up on first use and then kept; the field is mutable so that const callers such as
        // Priority can fill it.
        cameraBase_ = GetComponent<engine::VirtualCamera>();
    }
    return cameraBase_;
}

void KorRigCamera::Activate() {
    KorCameraBase::Activate();
    // This also changes what Priority returns, since that reads the same field of the virtual
    // camera.
    CameraBase()->Priority = HighPriority();
}

void KorRigCamera::Deactivate() {
    KorCameraBase::Deactivate();
    CameraBase()->Priority = LowPriority();
}

void KorRigVibrationCamera::Describe(engine::TypeBuilder<KorRigVibrationCamera>& type) {
    type.Base<KorRigCamera, IKorShake>().Field("camNoise", &KorRigVibrationCamera::camNoise_);
}

engine::Ref<engine::CameraNoise> KorRigVibrationCamera::CamNoise() {
    if (!camNoise_) {
        camNoise_ = VirtualCamera()->GetComponent<engine::CameraNoise>();
    }
    return camNoise_;
}

void KorRigVibrationCamera::Shake(float amplitude, float frequency, float duration) {
    // The old routine must end first, or its StopShake would cut the new shake short: with two
    // shakes of 2 seconds started 1 second apart, the second would stop after 1.
    lastShakeRoutine_.Stop();
    lastShakeRoutine_ = engine::StartRoutine(*this, ShakeRoutine(amplitude, frequency, duration));
}

void KorRigVibrationCamera::StartShake(float amplitude, float frequency) {
    CamNoise()->AmplitudeGain = amplitude;
    CamNoise()->FrequencyGain = frequency;
}

void KorRigVibrationCamera::HandleDisabled() {
    // The routine does not outlast a deactivation, and the camera would come back shaking for good.
    if (lastShakeRoutine_.IsRunning() && camNoise_) {
        lastShakeRoutine_.Stop();
        StopShake();
    }
}

engine::Routine KorRigVibrationCamera::ShakeRoutine(float amplitude, float frequency,
                                                    float duration) {
    StartShake(amplitude, frequency);
    co_await engine::Delay(duration);
    StopShake();
}

}  // namespace Korvane::Engine::Rendering
