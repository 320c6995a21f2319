/*
 * Vector and rotation helpers that give a defined result where plain formulas would divide by
 * zero. `Normalized` returns zero for a vector without direction, and the rotation builders test
 * for exactly that.
 */
#include "engine/math/math.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-5f;

float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    // An angle that is negative only through rounding should read as 0, not as 360.
    return degrees < -1e-4f ? degrees + 360.0f : std::max(degrees, 0.0f);
}

}  // namespace

bool NearlyEqual(const Vec3& a, const Vec3& b) {
    return SquaredLength(a - b) < kEpsilon * kEpsilon;
}

Vec3 Normalized(const Vec3& vector) {
    const float length = glm::length(vector);
    return length > kEpsilon ? vector / length : Vec3(0.0f);
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where `acos` gives not-a-number, hence the clamp.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

Quat FromEuler(const Vec3& degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor applies first. `ToEuler` undoes this order, so the two must change
    // together.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3& forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    // Positive pitch looks down. Looking up by 30 degrees gives -30, which is returned as 330.
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are one turn: call it yaw.
        return {pitch, WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    }
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0.0f) ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f)) {
        return kNoRotation;
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0.0f)) {
        // `up` is zero or parallel to the view. A steep view takes the part of `kRight` at right
        // angles to it; a flatter one can safely use `kUp`.
        x = std::abs(z.y) > 0.5f ? Normalized(glm::cross(z, glm::cross(kRight, z)))
                                 : Normalized(glm::cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float deltaTime) {
    // The exact solution of x'' + 2wx' + w²x = 0, so any step is stable.
    const float omega = 2.0f / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - target;
    // Needs the old velocity, so it comes before the update. From rest at offset 1, with a smooth
    // time of 1 and a step of 0.5, omega is 2, drift is 1 and decay 0.37, leaving an offset of
    // 0.74.
    const Vec3 drift = (velocity + omega * offset) * deltaTime;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace engine
