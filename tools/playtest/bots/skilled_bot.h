#pragma once

#include <vector>

#include "bots/bot.h"

namespace engine {
class Collider;
}

namespace playtest {

/// Plays as a decent player does. It buys what it can afford, and a few times a second weighs what
/// lies ahead in each lane: prizes, what it can shoot up or break in time, and what it cannot.
class SkilledBot : public Bot {
protected:
    bool BuyUpgrade(Finger& finger) override;
    std::optional<float> ChooseLane(const Character& character) override;

private:
    /// The colliders of the scene.
    std::vector<engine::Ref<engine::Collider>> things_;
    engine::ObjectId characterId_;
    float lane_ = 0.0f;
    int frames_ = 0;
};

}  // namespace playtest
