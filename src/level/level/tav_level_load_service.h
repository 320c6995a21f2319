#pragma once

#include <string>
#include <vector>

#include "level/level/tav_level_info_service.h"
#include "level/level/tav_level_scene.h"

namespace Korvane::HyperCasual::Level {

class ITavLevelLoadService : public ITavService {
public:
    /// Logs an error when no level scene has that number.
    virtual void LoadLevel(int levelIndex) = 0;
    virtual void LoadNextLevel() = 0;
    virtual void RestartLevel() = 0;
};

/// Finds the level scenes of the build list by their names, loads the current one when it starts,
/// and moves through them. They must be numbered 0, 1, 2 and so on in the order of that list.
class TavLevelLoadService : public TavServiceBase<ITavLevelLoadService, TavLevelLoadService> {
public:
    static void Describe(engine::TypeBuilder<TavLevelLoadService>& type);

    /// Tutorials are then played only on the first pass through the levels.
    bool WillSkipTutorialLevelsTheNextTime = true;
    float InitialStartLevelDelaySeconds = 0.0f;
    engine::Ref<ITavLevelInfoService> LevelInfoService;

    const std::vector<Model::TavLevelScene>& LevelScenes() const { return levelScenes_; }

    // Regular expressions: a level's name ends in one of the prefixes and its number.
    virtual std::string LevelScenePrefix() const { return "Level"; }
    virtual std::string TutorialLevelScenePrefix() const { return "TutorialLevel"; }
    virtual std::string LevelSceneLevelIndexRegex() const { return R"(\d+$)"; }

    /// Takes the level-info service.
    void Construct(const KorDependencies& dependencies) override;

    void LoadLevel(int levelIndex) override;
    /// Throws `Error` when there is nothing but tutorials to skip.
    void LoadNextLevel() override;
    void RestartLevel() override;

protected:
    void HandleStarted() override;
    void HandleDestroyed() override;

    virtual void RegisterEventHandlers();
    virtual void UnRegisterEventHandlers() { sceneHandlers_.Clear(); }
    virtual void HandleOnSceneManagerSceneLoaded(const engine::Scene& scene);
    virtual void HandleOnSceneManagerSceneUnloaded(const engine::Scene& scene);

    /// False when it went back to the first level.
    virtual bool IncreaseCurrentLevelIndex();

    /// Called once, just before the first load.
    virtual void BootSceneLoaderConfiguration() {}

private:
    void IndexLevelScenes();
    bool IsPosition(int index) const;
    bool ShouldSkipCurrentLevel() const;

    std::vector<Model::TavLevelScene> levelScenes_;
    engine::CompositeDisposable sceneHandlers_;
};

}  // namespace Korvane::HyperCasual::Level
