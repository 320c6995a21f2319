#pragma once

#include <vector>

#include "engine/math/math.h"
#include "support/test_runtime.h"

namespace support {

/// A stretch of the sound mix, left in x and right in y.
struct Recording {
    std::vector<engine::Vec2> Samples;

    /// The root mean square of each side.
    engine::Vec2 Level() const;
    bool IsSilent() const { return glm::length(Level()) < 1e-4f; }

    /// In hertz, for a single tone.
    float Frequency() const;
};

/// Gives the running launch a sound device that plays into memory.
class SoundRecorder {
public:
    explicit SoundRecorder(TestRuntime& runtime);

    /// Runs the game for that long, and returns what could be heard.
    Recording Record(float seconds);

private:
    TestRuntime& runtime_;
};

}  // namespace support
