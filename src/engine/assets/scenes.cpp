/*
 * Queues scene loads and carries them out when ApplyPending is called. The Load and LoadAsync
 * overloads all end in Enqueue, which looks the name up in the build list and stamps the request
 * with the frame it is due in. Apply then loads the template, updates the list of open scenes,
 * copies the template into the world and emits the signals. The queue, the open scenes and the
 * signals share one State per launch.
 */
#include "engine/assets/scenes.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace engine::Scenes {

namespace {

struct Request {
    Scene Target;
    LoadMode Mode;
    std::int64_t Frame;
};

struct OpenScene {
    Scene Info;
    int Id;
};

struct State {
    std::vector<Request> Requests;
    /// The active scene first.
    std::vector<OpenScene> Open = {{Scene(), World::kFirstScene}};
    // Raised before each use and not reset, so no two scenes of a launch share an id.
    int LastId = World::kFirstScene;
    std::int64_t LastLoadFrame = -1;
    Signal<const Scene&, LoadMode> Loaded;
    Signal<const Scene&> Unloaded;
};

// Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is the name.
std::string_view NameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void Enqueue(std::string_view nameOrPath, LoadMode mode, int frames) {
    const std::vector<std::string>& buildList = Application::Current().Scenes;
    // The first match wins: if two listed paths end in the same name, the later one can be reached
    // only by its full path.
    const auto listed = std::ranges::find_if(buildList, [&](const std::string& path) {
        return path == nameOrPath || NameOf(path) == nameOrPath;
    });
    // A scene outside the build list keeps -1 and uses the given text as its path.
    Scene scene{-1, std::string(NameOf(nameOrPath)), std::string(nameOrPath)};
    if (listed != buildList.end()) {
        scene.BuildIndex = static_cast<int>(listed - buildList.begin());
        scene.Path = *listed;
    }
    PerLaunch<State>().Requests.push_back({std::move(scene), mode, Time::FrameCount() + frames});
}

void Enqueue(int buildIndex, LoadMode mode, int frames) {
    // PathByBuildIndex throws for a bad index before anything is queued, and Guarded keeps that
    // from the caller.
    Guarded([&] { Enqueue(PathByBuildIndex(buildIndex), mode, frames); });
}

void Apply(const Request& request, State& state) {
    // Loading comes before any scene is closed, so a failure leaves the open ones as they were.
    const Ref<Template> file = Assets::Load<Template>(request.Target.Path);
    if (!file) {
        if (!AssetLibrary::Current().HasFailed(request.Target.Path)) {
            Log::Error(fmt::format("There is no scene '{}'.", request.Target.Path));
        }
        return;
    }
    World& world = World::Current();
    const OpenScene opened{request.Target, ++state.LastId};
    if (request.Mode == LoadMode::Single) {
        world.SetActiveSceneId(opened.Id);
        // The new list is in place before the loop, so an Unloaded handler that asks for Active
        // already gets the new scene.
        for (const OpenScene& closed : std::exchange(state.Open, {opened})) {
            world.DestroyScene(closed.Id);
            // The launch starts with this scene and no load announced it, so its end is not
            // announced either.
            if (closed.Id != World::kFirstScene) {
                state.Unloaded.Emit(closed.Info);
            }
        }
        // Frees the old scene's memory for the new one to use.
        world.DestroyPending();
    } else {
        // Added at the back, because the front entry is the active scene.
        state.Open.push_back(opened);
    }
    // Set before the copy, so that IsChanging is already true for code that the copying runs.
    state.LastLoadFrame = Time::FrameCount();
    world.CopyAsScene(file->Root(), opened.Id);
    state.Loaded.Emit(opened.Info, request.Mode);
}

}  // namespace

int BuildCount() {
    return static_cast<int>(Application::Current().Scenes.size());
}

const std::string& PathByBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        throw IndexError(fmt::format("The build list has no scene {}.", buildIndex));
    }
    return Application::Current().Scenes[buildIndex];
}

void Load(int buildIndex, LoadMode mode) {
    Enqueue(buildIndex, mode, 0);
}

void LoadAsync(int buildIndex, LoadMode mode) {
    Enqueue(buildIndex, mode, 1);
}

void Load(std::string_view name, LoadMode mode) {
    Enqueue(name, mode, 0);
}

void LoadAsync(std::string_view name, LoadMode mode) {
    Enqueue(name, mode, 1);
}

void Load(int buildIndex, const SceneLoadParameters& parameters) {
    Load(buildIndex, parameters.Mode);
}

void LoadAsync(int buildIndex, const SceneLoadParameters& parameters) {
    LoadAsync(buildIndex, parameters.Mode);
}

void Load(std::string_view name, const SceneLoadParameters& parameters) {
    Load(name, parameters.Mode);
}

void LoadAsync(std::string_view name, const SceneLoadParameters& parameters) {
    LoadAsync(name, parameters.Mode);
}

const Scene& Active() {
    return PerLaunch<State>().Open.front().Info;
}

const Signal<const Scene&, LoadMode>& Loaded() {
    return PerLaunch<State>().Loaded;
}

const Signal<const Scene&>& Unloaded() {
    return PerLaunch<State>().Unloaded;
}

void ApplyPending() {
    State& state = PerLaunch<State>();
    // The queue is emptied first, so a load requested by a signal handler waits for the next call
    // instead of changing the list being walked. Requests that are not yet due go back in.
    for (Request& request : std::exchange(state.Requests, {})) {
        if (request.Frame <= Time::FrameCount()) {
            Apply(request, state);
        } else {
            state.Requests.push_back(std::move(request));
        }
    }
}

bool IsChanging() {
    return PerLaunch<State>().LastLoadFrame == Time::FrameCount();
}

}  // namespace engine::Scenes
