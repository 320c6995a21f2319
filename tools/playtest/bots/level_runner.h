#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "bots/bot.h"
#include "engine/runtime/runtime.h"

namespace playtest {

/// What came of a level. The same seed and save give the same outcome.
struct LevelOutcome {
    /// The number shown to the player, and that of the template.
    int Level = 0;
    int Template = 0;
    /// From the start screen to the next load.
    int Frames = 0;
    int Reward = 0;
    /// These two as they were stored at the end.
    int Money = 0;
    int HighScore = 0;
    /// Between the last part of the bonus area and the success.
    std::int64_t ObjectsCreated = 0;

    bool operator==(const LevelOutcome&) const = default;
};

struct LevelReport {
    LevelOutcome Outcome;
    /// The frames that loaded the scene and built the level.
    double LoadMs = 0.0;
    /// Each of the other frames.
    std::vector<double> LogicMs;
};

/// Where a level has got to.
struct Moment {
    int Level = 0;
    LevelPhase Phase = LevelPhase::Loading;
    int FramesInPhase = 0;
};

/// Has a bot play a booted game, level after level, as fast as it can.
class LevelRunner {
public:
    /// Five minutes.
    static constexpr int kFrameLimit = 5 * 60 * 60;

    LevelRunner(engine::Runtime& runtime, Bot& bot) : runtime_(runtime), bot_(bot) {}

    /// Plays until the reward is paid and the scene has gone, and calls `afterFrame` on the way.
    /// Throws `engine::Error` when that takes more than `kFrameLimit` frames.
    LevelReport PlayLevel(const std::function<void(const Moment&)>& afterFrame = {});

private:
    void Step();
    double AwaitLevel();

    engine::Runtime& runtime_;
    Bot& bot_;
    double lastStepMs_ = 0.0;
};

}  // namespace playtest
