#pragma once

#include "engine/assets/application.h"
#include "engine/scene/scene_object.h"

namespace Korvane::Engine::Utils::KorObjectUtil {

/// At the end of the frame in play; at once while data is being validated, when no frame will end.
inline void Destroy(engine::Ref<engine::Object> object) {
    if (engine::Application::Current().IsPlaying) {
        engine::Destroy(object);
    } else {
        engine::DestroyImmediate(object);
    }
}

}  // namespace Korvane::Engine::Utils::KorObjectUtil
