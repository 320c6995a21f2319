/*
 * Checks a list of key and camera pairs each frame and asks the camera manager for the camera of a
 * pressed key.
 */
#include "presentation/camera/kor_debug_camera_switcher.h"

#include <set>

#include "engine/input/input.h"
#include "presentation/camera/kor_camera_manager.h"

namespace Korvane::Engine::Rendering {

void KorDebugCameraSwitcher::CameraMap::Describe(engine::TypeBuilder<CameraMap>& type) {
    type.Field("keyCode", &CameraMap::KeyCode).Field("camera", &CameraMap::Camera);
}

void KorDebugCameraSwitcher::Describe(engine::TypeBuilder<KorDebugCameraSwitcher>& type) {
    type.Field("cameraMaps", &KorDebugCameraSwitcher::cameraMaps_);
}

void KorDebugCameraSwitcher::HandleValidated() {
    std::set<engine::Key> seen;
    // The insert fails for a key already seen, so keys A, B, A keep the first two maps.
    std::erase_if(cameraMaps_,
                  [&](const CameraMap& map) { return !seen.insert(map.KeyCode).second; });
}

void KorDebugCameraSwitcher::HandleFrame() {
    for (const CameraMap& map : cameraMaps_) {
        if (engine::Input::WasPressed(map.KeyCode)) {
            // The loop goes on after a match: with two keys pressed in one frame the later map
            // wins, and the earlier camera becomes the previous one. A map without a camera
            // changes nothing.
            KorCameraManager::Instance()->SetCamera(map.Camera);
        }
    }
}

}  // namespace Korvane::Engine::Rendering
