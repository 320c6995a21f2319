#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "bots/finger.h"
#include "bots/level_phase.h"
#include "engine/base/ref.h"

namespace Korvane::Pellora::Player {
class PlayerMovementController;
}

namespace playtest {

enum class BotKind { Idle, Random, Skilled };

/// A player. It may look at the scene, but acts only through the pointer. As it stands it dismisses
/// prompts, starts the level and claims the reward, and never steers or buys.
class Bot {
public:
    using Character = Korvane::Pellora::Player::PlayerMovementController;

    /// A bot has random numbers of its own, and leaves the game's alone.
    static std::unique_ptr<Bot> Create(BotKind kind, std::uint64_t seed);

    virtual ~Bot() = default;

    /// Call it before each frame.
    void Act();

protected:
    /// Asked on the start screen until it returns false.
    virtual bool BuyUpgrade(Finger& /*finger*/) { return false; }

    /// Asked in each frame of the run: the x to steer for, if any.
    virtual std::optional<float> ChooseLane(const Character& /*character*/) { return {}; }

private:
    bool DismissPrompt();
    void LeaveStartScreen();
    void Steer();

    Finger finger_;
    engine::Ref<Character> character_;
    LevelPhase phase_ = LevelPhase::Loading;
    int framesInPhase_ = 0;
};

}  // namespace playtest
