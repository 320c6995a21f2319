/*
 * Starts, steps and ends one launch. The constructor sets up logging, random numbers, types and
 * settings, and then runs the launch steps. Boot reads the scenes and enters the first, after
 * which each Step takes the facilities through one frame in a fixed order. The destructor tells
 * components to quit before it takes the world and the assets down.
 */
#include "engine/runtime/runtime.h"

#include <SDL_filesystem.h>

#include "engine/animation/animation_driver.h"
#include "engine/assets/application.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/async/dispatcher.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_mixer.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/camera/camera_rig.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/register_types.h"
#include "engine/scene/world.h"
#include "engine/serialization/json_serializer.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_drawing.h"

namespace engine {

namespace {

/// Takes over a path that SDL allocated.
std::filesystem::path AdoptPath(char* path, const char* what) {
    // Frees SDL's string on both ways out; the returned path is built from it before that happens.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(path, &SDL_free);
    if (!owner) {
        throw IoError(std::string("Cannot find or create ") + what + ".");
    }
    return owner.get();
}

void LoadApplication(const RuntimeOptions& options) {
    Application& application = Application::Current();
    application.DataPath = Runtime::ShippedAssets();

    std::vector<std::filesystem::path> directories = options.ExtraAssetDirectories;
    directories.push_back(application.DataPath);
    AssetLibrary::Current().SetDirectories(std::move(directories));
    application.Load();

    // Has to follow Load, because the fallback directory is made from the company and product
    // names.
    application.PersistentDataPath = options.PersistentDataPath;
    if (application.PersistentDataPath.empty()) {
        application.PersistentDataPath = AdoptPath(
            SDL_GetPrefPath(application.CompanyName.c_str(), application.ProductName.c_str()),
            "the directory for saved games");
    }
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    // Comes first, so that whatever the later steps log reaches the chosen sink.
    Log::SetSink(options.Sink ? options.Sink : Log::WriteToStandardError);
    Random::Seed(options.Seed);

    TypeRegistry& types = TypeRegistry::Current();
    RegisterEngineTypes(types);
    if (options.RegisterTypes) {
        options.RegisterTypes(types);
    }
    LoadApplication(options);
    DrawList::Collecting().Subscribe(DrawUi).Detach();
    DrawList::Collecting().Subscribe(&ParticleSystem::DrawAll).Detach();

    JsonSerializer::InstallSharedDefaultSettings();
    // Launch steps come last, when the types, the settings and the JSON defaults are in place.
    for (const auto step : types.LaunchSteps()) {
        Guarded(step);
    }
}

Runtime::~Runtime() {
    // Goes out while the objects still exist. Preferences are saved at the very end, so that
    // changes made during the teardown are kept.
    World::SendQuit();
    World::Current().DestroyEverything();
    AssetLibrary::Current().DisableAll();
    Preferences::Save();
}

std::filesystem::path Runtime::ShippedAssets() {
    const std::filesystem::path program = AdoptPath(SDL_GetBasePath(), "the program's directory");
    // Folds the ".." in the text of the path, so a program in bin gets the share directory beside
    // it.
    return (program / "../share/pellora/assets").lexically_normal();
}

void Runtime::Boot() {
    for (const std::string& scene : Application::Current().Scenes) {
        Assets::Load<Template>(scene);
    }
    Scenes::Load(0);
    // Without this, the first scene would wait for the end of the first Step.
    Scenes::ApplyPending();
}

void Runtime::Step() {
    World& world = World::Current();
    Scheduler& scheduler = Scheduler::Current();

    // Moves the clock before anything else, so that the whole frame works with the new time.
    Time::Advance();

    Input::Advance();
    PointerEvents::Dispatch();

    world.StartComponents();

    // Components take their physics step before the simulation, and scheduled physics work resumes
    // after it.
    world.RunPhysicsStep();
    Physics::Step();
    scheduler.Run(FramePhase::Physics);

    world.RunFrame();
    Dispatcher::RunPosted();
    scheduler.Run(FramePhase::Update);

    Tweens::Advance();
    AnimationDriver::AdvanceAll();
    ParticleSystem::AdvanceAll();

    // Runs after tweens, animation and particles, so that late handlers, such as the one that
    // marks trails, see where things ended up. The camera rig follows for the same reason.
    world.RunLateFrame();
    scheduler.Run(FramePhase::Late);
    CameraRig::Current().Update();
    AudioMixer::Current().Update();

    // Pending destruction and scene changes wait until the phases above are done.
    world.DestroyPending();
    Scenes::ApplyPending();
}

void Runtime::SetPaused(bool isPaused) {
    // Stores the new state and compares the old one, so that repeating a call does nothing.
    if (std::exchange(isPaused_, isPaused) != isPaused) {
        World::SendPause(isPaused);
        AudioMixer::Current().SetPaused(isPaused);
        if (isPaused) {
            Preferences::Save();
        }
    }
}

}  // namespace engine
