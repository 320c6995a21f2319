#pragma once

#include <vector>

#include "engine/input/key.h"
#include "presentation/camera/kor_camera_base.h"

namespace Korvane::Engine::Rendering {

/// Switches cameras at the press of a key.
class KorDebugCameraSwitcher : public engine::Component {
public:
    struct CameraMap {
        static void Describe(engine::TypeBuilder<CameraMap>& type);

        engine::Key KeyCode{};
        engine::Ref<KorCameraBase> Camera;
    };

    static void Describe(engine::TypeBuilder<KorDebugCameraSwitcher>& type);

protected:
    /// Keeps only the first map of each key.
    void HandleValidated() override;

private:
    void HandleFrame() override;

    std::vector<CameraMap> cameraMaps_;
};

}  // namespace Korvane::Engine::Rendering
