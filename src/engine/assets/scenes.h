#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/signal.h"

namespace engine {

/// A loaded scene.
struct Scene {
    /// Its place in the build list; -1 for a scene that is not in it.
    int BuildIndex = -1;
    std::string Name;
    std::string Path;
};

enum class LoadMode { Single, Additive };

/// How a scene is loaded.
struct SceneLoadParameters {
    LoadMode Mode = LoadMode::Single;
};

/// Scenes change between frames: `Load` takes effect at the end of this frame, and `LoadAsync` at
/// the end of the next. A scene that is missing or bad logs an error and changes nothing.
namespace Scenes {

/// The build list is "Scenes" in the application settings.
int BuildCount();
/// Such as "Scenes/Level0". Throws `IndexError`.
const std::string& PathByBuildIndex(int buildIndex);

void Load(int buildIndex, LoadMode mode = LoadMode::Single);
void LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
void Load(int buildIndex, const SceneLoadParameters& parameters);
void LoadAsync(int buildIndex, const SceneLoadParameters& parameters);

/// By the name of a scene in the build list, or by the path of any scene.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
void LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
void Load(std::string_view name, const SceneLoadParameters& parameters);
void LoadAsync(std::string_view name, const SceneLoadParameters& parameters);

/// The scene last loaded in single mode.
const Scene& Active();

/// After the scene's components are created and enabled, and before they start.
const Signal<const Scene&, LoadMode>& Loaded();
const Signal<const Scene&>& Unloaded();

/// Carries out the loads that are due. For `Runtime`.
void ApplyPending();

/// True between a scene's loading and its first frame. Its components have not started, so a
/// picture taken now would show it half built.
bool IsChanging();

}  // namespace Scenes

}  // namespace engine
