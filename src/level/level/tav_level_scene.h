#pragma once

#include <string>

#include "engine/assets/scenes.h"

namespace Korvane::HyperCasual::Level::Model {

/// A scene of the build list whose name marks it as a level.
struct TavLevelScene {
    bool IsTutorial = false;
    int BuildIndex = 0;
    /// The number at the end of the name.
    int LevelIndex = 0;
    std::string Name;
    std::string Path;

    void Load(engine::LoadMode mode = engine::LoadMode::Single) const {
        engine::Scenes::Load(BuildIndex, mode);
    }
    void LoadAsync(engine::LoadMode mode = engine::LoadMode::Single) const {
        engine::Scenes::LoadAsync(BuildIndex, mode);
    }
    void Load(const engine::SceneLoadParameters& parameters) const {
        engine::Scenes::Load(BuildIndex, parameters);
    }
    void LoadAsync(const engine::SceneLoadParameters& parameters) const {
        engine::Scenes::LoadAsync(BuildIndex, parameters);
    }
};

}  // namespace Korvane::HyperCasual::Level::Model
