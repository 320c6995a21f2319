#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "support/test_runtime.h"

namespace support {

/// The player's finger. It works through the real input queue, in logical screen pixels, and each
/// move runs the frame in which it takes effect.
class Pointer {
public:
    static inline const engine::Vec2 kMiddle{540.0f, 960.0f};

    explicit Pointer(TestRuntime& runtime) : runtime_(runtime) {}

    /// The middle of the first active object of that name, or of the one at that path from a root.
    /// Throws when there is none.
    static engine::Vec2 PositionOf(std::string_view name);
    static engine::Vec2 PositionOf(const engine::SceneObject& object);

    void Press(const engine::Vec2& position = kMiddle);
    /// Moves by `offset` in equal steps.
    void Drag(const engine::Vec2& offset, int frames = 1);
    void Release();

    /// A press and a release: two frames.
    void Tap(const engine::Vec2& position = kMiddle);

    /// Taps where the object is, so whatever covers it gets the tap instead.
    void Click(std::string_view name) { Tap(PositionOf(name)); }
    void Click(const engine::SceneObject& object) { Tap(PositionOf(object)); }

private:
    TestRuntime& runtime_;
};

}  // namespace support
