/*
 * Lists the level scenes of the build, steps the stored level record and loads the scene that it
 * points to. Startup reads the record, fills the list, subscribes to scene events and then loads
 * the current level, at once or after a delay. LoadNextLevel advances the record, passes over
 * tutorials where asked, saves, and ends in RestartLevel. Stepping works on positions in the list
 * while loading looks up the number from the scene's name, so the two need to agree: 0, 1, 2 in
 * build order.
 */
#include "level/level/tav_level_load_service.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include <re2/re2.h>

#include "core/messaging/kor_message_bus.h"
#include "engine/async/timers.h"
#include "level/events/tav_level_events.h"

namespace Korvane::HyperCasual::Level {

namespace {

using Events::TavLevelEvents;
using Model::TavLevelScene;

template <class Message>
void AnnounceIfLevel(const std::vector<TavLevelScene>& levels, const engine::Scene& scene) {
    // A scene that is not in the list, such as one without a level name, is not announced.
    const auto level = std::ranges::find(levels, scene.BuildIndex, &TavLevelScene::BuildIndex);
    if (level != levels.end()) {
        Message message;
        message.LevelScene = *level;
        Reactive::KorMessageBus::Publish(message);
    }
}

}  // namespace

void TavLevelLoadService::Describe(engine::TypeBuilder<TavLevelLoadService>& type) {
    type.Base<TavServiceBase>()
        .Field("WillSkipTutorialLevelsTheNextTime",
               &TavLevelLoadService::WillSkipTutorialLevelsTheNextTime)
        .Field("InitialStartLevelDelaySeconds",
               &TavLevelLoadService::InitialStartLevelDelaySeconds);
}

void TavLevelLoadService::Construct(const KorDependencies& dependencies) {
    LevelInfoService = dependencies.Get<ITavLevelInfoService>(0);
    // Reads the record from the preferences again, replacing the one in memory, or stores a new
    // one that starts at 0.
    LevelInfoService->Construct({});
    IndexLevelScenes();
}

void TavLevelLoadService::HandleStarted() {
    Construct({TavLevelInfoService::Instance()});
    // Subscribes before the first load, so that the first level is announced too.
    RegisterEventHandlers();
    BootSceneLoaderConfiguration();
    if (InitialStartLevelDelaySeconds > 0.0f) {
        // Tied to this component's lifetime, since the callback uses `this`.
        engine::Timer(InitialStartLevelDelaySeconds, [this] { RestartLevel(); }).AddTo(Lifetime());
    } else {
        RestartLevel();
    }
}

void TavLevelLoadService::HandleDestroyed() {
    UnRegisterEventHandlers();
    TavServiceBase::HandleDestroyed();
}

void TavLevelLoadService::RegisterEventHandlers() {
    sceneHandlers_.Add(engine::Scenes::Loaded().Subscribe(
        [this](const engine::Scene& scene, engine::LoadMode /*mode*/) {
            HandleOnSceneManagerSceneLoaded(scene);
        }));
    sceneHandlers_.Add(engine::Scenes::Unloaded().Subscribe(
        [this](const engine::Scene& scene) { HandleOnSceneManagerSceneUnloaded(scene); }));
}

void TavLevelLoadService::HandleOnSceneManagerSceneLoaded(const engine::Scene& scene) {
    AnnounceIfLevel<TavLevelEvents::OnLoad>(levelScenes_, scene);
}

void TavLevelLoadService::HandleOnSceneManagerSceneUnloaded(const engine::Scene& scene) {
    AnnounceIfLevel<TavLevelEvents::OnUnLoad>(levelScenes_, scene);
}

void TavLevelLoadService::LoadLevel(int levelIndex) {
    const auto scene = std::ranges::find(levelScenes_, levelIndex, &TavLevelScene::LevelIndex);
    if (scene != levelScenes_.end()) {
        scene->LoadAsync();
        return;
    }
    engine::Log::Error(
        fmt::format("Couldn't load level at index '{0}' because of not found in {1}", levelIndex,
                    levelScenes_.empty() ? "build settings" : "level scenes indexes"),
        this);
}

void TavLevelLoadService::RestartLevel() {
    LoadLevel(LevelInfoService->LevelInfo().CurrentLevelIndex);
}

// Take five scenes, the first a tutorial, with skipping on. From level 4 and a count of 4, the
// level wraps to 0 and the count becomes 5, so the tutorial is passed over and level 1 loads. The
// count has to rise before the skip check, which depends on it; skipped levels do not add to it.
void TavLevelLoadService::LoadNextLevel() {
    IncreaseCurrentLevelIndex();
    int& fakeLevelIndex = LevelInfoService->LevelInfo().FakeLevelIndex;
    // Stops at the largest int, where one more would overflow.
    if (fakeLevelIndex < std::numeric_limits<int>::max()) {
        ++fakeLevelIndex;
    }

    // One round is enough, and misnumbered scenes could otherwise be skipped for ever.
    for (std::size_t i = 0; i < levelScenes_.size() && ShouldSkipCurrentLevel(); ++i) {
        // False means that the index went back to the first scene, which is when the list is
        // checked for anything but tutorials.
        if (!IncreaseCurrentLevelIndex() &&
            std::ranges::all_of(levelScenes_, &TavLevelScene::IsTutorial)) {
            throw engine::Error("All levels is tutorial and you're trying to skip.");
        }
    }
    // Saved before loading, so the stored record already names the level being entered.
    LevelInfoService->Save();
    RestartLevel();
}

bool TavLevelLoadService::IncreaseCurrentLevelIndex() {
    int& index = LevelInfoService->LevelInfo().CurrentLevelIndex;
    // The first test also keeps `index + 1` from overflowing.
    if (IsPosition(index) && IsPosition(index + 1)) {
        ++index;
        return true;
    }
    index = levelScenes_.empty() ? 0 : levelScenes_.front().LevelIndex;
    return false;
}

bool TavLevelLoadService::IsPosition(int index) const {
    return index >= 0 && index < std::ssize(levelScenes_);
}

bool TavLevelLoadService::ShouldSkipCurrentLevel() const {
    const Model::TavLevelInfoEntity& info = LevelInfoService->LevelInfo();
    // Tutorials are passed over only after as many advances as there are scenes, so a new player's
    // first round includes them.
    return WillSkipTutorialLevelsTheNextTime && info.FakeLevelIndex >= std::ssize(levelScenes_) &&
           IsPosition(info.CurrentLevelIndex) && levelScenes_[info.CurrentLevelIndex].IsTutorial;
}

void TavLevelLoadService::IndexLevelScenes() {
    const RE2 level(LevelScenePrefix() + LevelSceneLevelIndexRegex());
    const RE2 tutorial(TutorialLevelScenePrefix() + LevelSceneLevelIndexRegex());
    const RE2 number("(" + LevelSceneLevelIndexRegex() + ")");

    // A second Construct() would otherwise list the scenes twice.
    levelScenes_.clear();
    for (int buildIndex = 0; buildIndex < engine::Scenes::BuildCount(); ++buildIndex) {
        TavLevelScene scene{.BuildIndex = buildIndex,
                            .Path = engine::Scenes::PathByBuildIndex(buildIndex)};
        // Only the file name is matched, so a folder's name cannot turn a scene into a level.
        scene.Name = std::filesystem::path(scene.Path).filename().string();
        scene.IsTutorial = RE2::PartialMatch(scene.Name, tutorial);
        if (!scene.IsTutorial && !RE2::PartialMatch(scene.Name, level)) {
            continue;
        }
        // PartialMatch also returns false when the digits do not fit an int, which leads to the
        // warning below.
        if (RE2::PartialMatch(scene.Name, number, &scene.LevelIndex)) {
            levelScenes_.push_back(std::move(scene));
        } else {
            engine::Log::Warning(
                fmt::format("Skipping the scene '{}': its level number is too large.", scene.Path),
                this);
        }
    }
}

}  // namespace Korvane::HyperCasual::Level
