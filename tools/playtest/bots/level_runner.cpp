/*
 * Drives the game frame by frame: a step lets the bot queue its input, then times the runtime
 * alone. `PlayLevel` waits until the phase is no longer `Loading`, then steps until its reference
 * to the level manager goes empty. The outcome is overwritten on the way, so the last values read
 * before that stand. The step that empties the reference is left out of `LogicMs` and goes into
 * the load time of the next level.
 */
#include "bots/level_runner.h"

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "bots/stopwatch.h"
#include "engine/base/errors.h"
#include "engine/scene/world.h"
#include "game/data/data_manager.h"
#include "game/finish/finish.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"

namespace playtest {

using Korvane::Pellora::Singleton;
using Korvane::Pellora::Core::Finish::Finish;

namespace {

/// Counts the objects made from the completion of the bonus area on.
class CreationCounter {
public:
    std::int64_t Update() {
        const std::int64_t created = engine::World::Current().CreatedCount();
        // The search is slow, and can only succeed in a frame that has made something.
        if (!finish_ && std::exchange(lastCreated_, created) != created) {
            finish_ = engine::SceneObject::FindFirst<Finish>();
        }
        if (!baseline_ && finish_ && finish_->IsBuilt()) {
            baseline_ = created;
        }
        // Without a baseline the count is taken from itself, which gives 0. With a baseline of
        // 500, a total of 520 gives 20.
        return created - baseline_.value_or(created);
    }

private:
    engine::Ref<Finish> finish_;
    std::int64_t lastCreated_ = 0;
    std::optional<std::int64_t> baseline_;
};

}  // namespace

void LevelRunner::Step() {
    bot_.Act();
    lastStepMs_ = MillisecondsOf([this] { runtime_.Step(); });
}

double LevelRunner::AwaitLevel() {
    // The frame that ended the level before this one is also the one that loaded this scene.
    double loadMs = Singleton::Instance() ? lastStepMs_ : 0.0;
    for (int frame = 0; CurrentPhase() == LevelPhase::Loading; ++frame) {
        if (frame == kFrameLimit) {
            throw engine::Error("No level was built within five minutes.");
        }
        Step();
        // Frames before the singleton exists are stepped and count towards the limit, but their
        // time is not part of the load.
        loadMs += Singleton::Instance() ? lastStepMs_ : 0.0;
    }
    return loadMs;
}

LevelReport LevelRunner::PlayLevel(const std::function<void(const Moment&)>& afterFrame) {
    LevelReport report{.LoadMs = AwaitLevel()};
    const auto level = Singleton::Instance()->LevelManager();
    const auto progress = Singleton::Instance()->DataManager();
    LevelOutcome& outcome = report.Outcome;
    outcome = {.Level = progress->LevelText(), .Template = level->ActiveLevelIndex()};

    Moment moment{.Level = outcome.Level};
    CreationCounter creations;
    for (Step(); level; Step()) {
        if (++outcome.Frames > kFrameLimit) {
            throw engine::Error(
                fmt::format("Level {} (template {}) did not end within five minutes.",
                            outcome.Level, outcome.Template));
        }
        report.LogicMs.push_back(lastStepMs_);
        outcome.Reward = level->EndMoney();
        outcome.Money = progress->Money();
        outcome.HighScore = progress->HighScore();
        // After the success the count stays as it was, so objects made for the end panel are left
        // out.
        if (!level->IsSuccess) {
            outcome.ObjectsCreated = creations.Update();
        }

        const LevelPhase phase = CurrentPhase();
        // `Phase` starts as `Loading`, so the first frame in another phase counts as 1, as does
        // the first after a later change.
        moment.FramesInPhase = phase == moment.Phase ? moment.FramesInPhase + 1 : 1;
        moment.Phase = phase;
        if (afterFrame) {
            afterFrame(moment);
        }
    }
    return report;
}

}  // namespace playtest
