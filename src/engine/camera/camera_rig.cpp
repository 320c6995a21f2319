/*
 * Each update picks the live virtual camera, switches to it if another was shown, and writes its
 * pose to the main camera, mixed with the outgoing pose while a blend runs. Virtual cameras enter
 * and leave `enabled_` themselves, and its order settles ties in priority. A scene loaded in
 * single mode triggers an update at once, without a blend.
 */
#include "engine/camera/camera_rig.h"

#include "engine/assets/scenes.h"
#include "engine/base/launch.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"

namespace engine {

namespace {

CameraPose Blend(const CameraPose& from, const CameraPose& to, float progress) {
    const float t = glm::smoothstep(0.0f, 1.0f, progress);
    return {Lerp(from.Position, to.Position, t), glm::slerp(from.Rotation, to.Rotation, t),
            Lerp(from.FieldOfView, to.FieldOfView, t)};
}

}  // namespace

CameraRig& CameraRig::Current() {
    return PerLaunch<CameraRig>();
}

CameraRig::CameraRig()
    : sceneLoads_(Scenes::Loaded().Subscribe([this](const Scene& /*scene*/, LoadMode mode) {
          if (mode == LoadMode::Single) {
              OpenScene();
          }
      })) {}

Ref<VirtualCamera> CameraRig::Live() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : enabled_) {
        if (!live || camera->Priority >= live->Priority) {
            live = camera;
        }
    }
    return live;
}

void CameraRig::Update() {
    const Ref<VirtualCamera> live = Live();
    if (!live) {
        return;
    }
    if (live != shown_) {
        SwitchTo(live);
    }

    shownPose_ = live->Pose();
    if (const float progress = BlendProgress(); progress < 1.0f) {
        // If the outgoing camera is gone, the last pose taken from it stays as the start of the
        // blend.
        if (outgoing_) {
            outgoingPose_ = outgoing_->Pose();
        }
        shownPose_ = Blend(outgoingPose_, shownPose_, progress);
    }

    if (const Ref<Camera> camera = Camera::Main()) {
        camera->GetTransform().SetPosition(shownPose_.Position);
        camera->GetTransform().SetRotation(shownPose_.Rotation);
        camera->FieldOfView = shownPose_.FieldOfView;
    }
}

void CameraRig::OpenScene() {
    // The scene is drawn once before its components start, and they may yet choose another camera.
    lastFrameWithoutBlend_ = Time::FrameCount() + 1;
    blendTime_ = 0.0f;
    // Makes the next switch a cut, however late the scene enables its first virtual camera.
    hasShownScene_ = false;
    Update();
}

void CameraRig::SwitchTo(Ref<VirtualCamera> camera) {
    // A blend that is cut short has no camera to follow: the next starts from where it had got to.
    outgoing_ = BlendProgress() < 1.0f ? nullptr : shown_;
    outgoingPose_ = shownPose_;
    // The old blend's progress depends on the start and length, so both are replaced only after it
    // has been read above.
    blendStart_ = Time::Now();
    // For a scene opened in frame 100, switches up to frame 101 cut and those from 102 on may
    // blend.
    const bool blends = hasShownScene_ && Time::FrameCount() > lastFrameWithoutBlend_;
    blendTime_ = blends ? camera->BlendTime : 0.0f;
    shown_ = camera;
    hasShownScene_ = true;
}

float CameraRig::BlendProgress() const {
    // Half a second into a blend of 2 seconds this is 0.25. A length of 0 counts as finished and
    // is never divided by. The time is scaled, so a blend stands still while the game does.
    return blendTime_ > 0.0f ? static_cast<float>(Time::Now() - blendStart_) / blendTime_ : 1.0f;
}

}  // namespace engine
