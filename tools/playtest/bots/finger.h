#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace playtest {

/// All that a bot can do to the game. Each move goes through the input queue, and takes effect in
/// the next frame.
class Finger {
public:
    bool IsDown() const { return isDown_; }

    void Press(const engine::Vec2& position);
    /// Sideways, no farther than the edge of the screen.
    void Drag(float pixels);
    void Release();

    /// Clicks the button on the object of that name, if one is on screen, unlocked and uncovered.
    bool TryClick(std::string_view name);

private:
    engine::Vec2 position_{0.0f};
    bool isDown_ = false;
};

}  // namespace playtest
