#pragma once

#include <algorithm>
#include <concepts>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: a `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Truncates towards zero and stops at the ends of the range. Not-a-number gives 0.
template <class T>
requires std::floating_point<T> || std::signed_integral<T>
constexpr int SaturateToInt(T value) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    const auto wide = static_cast<double>(value);
    return wide != wide ? 0 : static_cast<int>(std::clamp(wide, kLowest, kHighest));
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<long long>(a) + b);
}

inline float SquaredLength(const Vec3& vector) {
    return glm::dot(vector, vector);
}

/// True when the two points are less than 0.00001 apart.
bool NearlyEqual(const Vec3& a, const Vec3& b);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(const Vec3& vector);

/// From 0 to 180; 0 when either vector has no direction.
float AngleBetween(const Vec3& a, const Vec3& b);

/// Euler angles apply about z, then x, then y.
Quat FromEuler(const Vec3& degrees);

/// Each angle comes back from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// The rotation whose forward axis is `forward`; no rotation when that is zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// One step of a critically damped spring. The caller keeps `velocity` between steps.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime);

}  // namespace engine
