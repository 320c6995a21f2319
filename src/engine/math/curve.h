#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace engine {

/// A value that runs in straight lines from key to key, and is held beyond the first and last.
template <class T>
struct Keyed {
    struct Key {
        float Time = 0.0f;
        T Value{};
    };

    /// In rising order of time.
    std::vector<Key> Keys;

    T Evaluate(float time, const T& withoutKeys) const {
        if (Keys.empty()) {
            return withoutKeys;
        }
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
        if (next == Keys.begin()) {
            return next->Value;
        }
        const Key& previous = *(next - 1);
        if (next == Keys.end()) {
            return previous.Value;
        }
        const float t = (time - previous.Time) / (next->Time - previous.Time);
        return Lerp(previous.Value, next->Value, t);
    }
};

/// In data: `[[time, value], ...]`.
using Curve = Keyed<float>;
using Gradient = Keyed<Color>;

}  // namespace engine
