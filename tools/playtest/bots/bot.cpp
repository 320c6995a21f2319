/*
 * Turns what is on screen into pointer moves, one decision a frame. `Act` works out the phase and,
 * on every twentieth frame of it, first tries to close a prompt; failing that, the phase chooses
 * between steering, leaving the start screen and claiming the reward. Subclasses just choose a
 * lane or an upgrade, and the shared `finger_` carries the choice out. The finger queues its
 * input, so `Act` has to run before the frame it is meant for.
 */
#include "bots/bot.h"

#include <algorithm>
#include <utility>

#include "bots/skilled_bot.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/player/player_data_controller.h"
#include "game/player/player_movement_controller.h"

namespace playtest {

using Korvane::Pellora::Singleton;

namespace {

/// A bot looks at the buttons on screen once in this many frames.
constexpr int kReactionFrames = 20;
/// It looks at the end panel this long before it claims.
constexpr int kAdmiringFrames = 80;
/// Pixels a frame: a brisk swipe.
constexpr float kFastestDrag = 30.0f;

/// Heads for a new place on the track every second or so.
class RandomBot : public Bot {
public:
    explicit RandomBot(std::uint64_t seed) : random_(seed) {}

protected:
    std::optional<float> ChooseLane(const Character& /*character*/) override {
        // The counter starts at 0, so the first call already picks a lane. A draw of 15 keeps that
        // lane for this call and the next 14.
        if (--framesLeft_ <= 0) {
            const float edge =
                Korvane::Pellora::Player::PlayerDataController::PlayerData().ClampPosition.x;
            lane_ = random_.Range(-edge, edge);
            framesLeft_ = random_.Range(15, 90);
        }
        return lane_;
    }

private:
    engine::RandomGenerator random_;
    float lane_ = 0.0f;
    int framesLeft_ = 0;
};

}  // namespace

std::unique_ptr<Bot> Bot::Create(BotKind kind, std::uint64_t seed) {
    switch (kind) {
        case BotKind::Random:
            return std::make_unique<RandomBot>(seed);
        case BotKind::Skilled:
            return std::make_unique<SkilledBot>();
        case BotKind::Idle:
            break;
    }
    return std::make_unique<Bot>();
}

void Bot::Act() {
    const LevelPhase phase = CurrentPhase();
    // `exchange` stores the new phase and yields the old one, so a change starts the count again
    // at 1. The first look comes at frame 20 of a phase, and the first claim at frame 80.
    framesInPhase_ = std::exchange(phase_, phase) == phase ? framesInPhase_ + 1 : 1;

    const bool isLooking = framesInPhase_ % kReactionFrames == 0;
    // Clicking lifts a finger that was steering. `Steer` sees that on a later frame and presses
    // again before it drags.
    if (isLooking && DismissPrompt()) {
        return;
    }
    if (phase == LevelPhase::Run) {
        Steer();
    } else if (isLooking && phase == LevelPhase::StartScreen) {
        LeaveStartScreen();
    } else if (isLooking && phase == LevelPhase::EndPanel && framesInPhase_ >= kAdmiringFrames) {
        finger_.TryClick("ClaimButton");
    }
}

bool Bot::DismissPrompt() {
    return finger_.TryClick("CloseAdButton") || finger_.TryClick("RateUsCancelButton") ||
           finger_.TryClick("UpdateCancelButton");
}

void Bot::LeaveStartScreen() {
    // The upgrade buttons ignore clicks until the level is built.
    if (!Singleton::Instance()->LevelManager()->IsLevelBeingCreated && !BuyUpgrade(finger_)) {
        // The press is left held, so that `Steer` can drag with it once the run begins.
        finger_.Press(engine::Screen::kSize * 0.5f);
    }
}

void Bot::Steer() {
    if (!character_) {
        character_ = engine::SceneObject::FindFirst<Character>();
    }
    const std::optional<float> lane = ChooseLane(*character_);
    if (!lane) {
        finger_.Release();
    } else if (!finger_.IsDown()) {
        finger_.Press(engine::Screen::kSize * 0.5f);
    } else if (character_->canMove) {
        // The distance to the lane is turned into pixels of drag. At 0.05 units a pixel, a lane 1
        // unit away needs 20 pixels; one 3 units away needs 60, which is cut to 30, and the next
        // frame measures the rest anew.
        const float unitsPerPixel =
            character_->StrafeSpeed * static_cast<float>(engine::Time::kStep);
        const float pixels = (*lane - character_->GetTransform().Position().x) / unitsPerPixel;
        finger_.Drag(std::clamp(pixels, -kFastestDrag, kFastestDrag));
    }
}

}  // namespace playtest
