#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/math.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace support {

/// Matches a vector whose every axis is within `tolerance` of `expected`.
inline testing::Matcher<engine::Vec3> IsNear(const engine::Vec3& expected,
                                             float tolerance = 1e-3f) {
    const auto axis = [&](int i) {
        return testing::ResultOf([i](const engine::Vec3& v) { return v[i]; },
                                 testing::FloatNear(expected[i], tolerance));
    };
    return testing::AllOf(axis(0), axis(1), axis(2));
}

}  // namespace support
