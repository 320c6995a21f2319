/*
 * Moves its object after the target late in each frame, and switches between two virtual cameras
 * on level messages. The target's height and depth are taken over at once, while the sideways
 * position closes only part of its gap.
 */
#include "game/misc/camera_controller.h"

#include "engine/base/time.h"
#include "engine/camera/virtual_camera.h"
#include "game/locator/tav_core_events.h"

namespace Korvane::Pellora {

void CameraController::Describe(engine::TypeBuilder<CameraController>& type) {
    type.Field("Speed", &CameraController::Speed)
        .Field("DollyCamera", &CameraController::DollyCamera)
        .Field("FinishCamera", &CameraController::FinishCamera)
        .Field("Target", &CameraController::Target);
}

void CameraController::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnStart>([this] { UseFinishCamera(false); });
    Subscribe<TavLevelEvents::OnSuccess>([this] { UseFinishCamera(true); });
}

void CameraController::UseFinishCamera(bool isFinished) {
    DollyCamera->SetEnabled(!isFinished);
    FinishCamera->SetEnabled(isFinished);
}

void CameraController::HandleLateFrame() {
    if (!Target) {
        return;
    }
    engine::Vec3 position = Target->Position();
    // With a `Speed` of 5 and a frame of 0.02 seconds, a tenth of the gap is closed. The clamp
    // keeps a long frame from overshooting.
    position.x = engine::Lerp(GetTransform().Position().x, position.x,
                              engine::Clamp01(Speed * engine::Time::DeltaTime()));
    GetTransform().SetPosition(position);
}

}  // namespace Korvane::Pellora
