/*
 * Builds the tweens that move, turn and scale a transform. A `Channel` picks the value to animate,
 * and the templates supply the way it changes. `Follow` computes each frame from the start value
 * it remembered and so overwrites what others set meanwhile, while `AlongAxis` goes through `To`
 * and writes a single coordinate into the current value. The public functions only pair a channel
 * with a template or a path.
 */
#include <algorithm>
#include <cmath>

#include "engine/tween/tweens.h"

namespace engine::Tweens {

namespace {

/// One of a transform's values, by its getter and setter.
template <auto Getter, auto Setter>
struct Channel {
    // Returns by plain `auto`, hence a copy even if the getter returns a reference.
    // `Follower::From` relies on this to keep the start value while the target changes.
    static auto Get(const Transform& transform) { return (transform.*Getter)(); }
    static void Set(Transform& transform, const auto& value) { (transform.*Setter)(value); }
};

using Position = Channel<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Channel<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using Rotation = Channel<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Channel<&Transform::LocalRotation, &Transform::SetLocalRotation>;
using LocalScale = Channel<&Transform::LocalScale, &Transform::SetLocalScale>;

constexpr int kY = 1;
constexpr int kZ = 2;

/// Sets the channel to `path(start, progress)`.
template <class Value, class Path>
Tween Follow(Transform& target, float seconds, Path path) {
    struct Follower final : Motion {
        Follower(Transform& target, Path path) : Target(target), Way(path) {}

        // The start is read here, not in the constructor, because a delay or a place in a sequence
        // can put the beginning much later.
        void Begin() override { From = Value::Get(Target); }
        void Apply(float progress) override { Value::Set(Target, Way(From, progress)); }

        Transform& Target;
        Path Way;
        decltype(Value::Get(target)) From;
    };
    return Start(target, std::make_unique<Follower>(target, path), seconds);
}

template <class Value>
Tween Straight(Transform& target, const Vec3& end, float seconds) {
    // With a "Back" ease `t` leaves the range 0 to 1, and `mix` then runs past the end points.
    return Follow<Value>(target, seconds,
                         [end](const Vec3& from, float t) { return glm::mix(from, end, t); });
}

template <class Value>
Tween AlongAxis(Transform& target, int axis, float end, float seconds) {
    const auto get = [&target, axis] { return Value::Get(target)[axis]; };
    const auto set = [&target, axis](float coordinate) {
        // Read afresh at each step, so that changes made to the other two coordinates since the
        // last frame survive.
        Vec3 value = Value::Get(target);
        value[axis] = coordinate;
        Value::Set(target, value);
    };
    return To(target, get, set, end, seconds);
}

template <class Value>
Tween Arc(Transform& target, const Vec3& end, float power, float seconds) {
    const auto path = [end, power](const Vec3& from, float t) {
        // The factor 4t(1 - t) is 0 at both ends and 1 halfway. With a `power` of 2 the lift is
        // 1.5 at a quarter of the way and 2 at the top.
        return glm::mix(from, end, t) + kUp * (power * 4.0f * t * (1.0f - t));
    };
    // Replaces the default `OutQuad`; a later `WithEase` by the caller replaces this in turn.
    return Follow<Value>(target, seconds, path).WithEase(Ease::Linear);
}

template <class Value>
Tween Turn(Transform& target, const Vec3& angles, float seconds) {
    return Follow<Value>(target, seconds, [end = FromEuler(angles)](const Quat& from, float t) {
        // `slerp` takes the shorter of the two ways round. Normalizing keeps rounding out of the
        // stored rotation.
        return glm::normalize(glm::slerp(from, end, t));
    });
}

}  // namespace

Tween Move(Transform& target, const Vec3& end, float seconds) {
    return Straight<Position>(target, end, seconds);
}

Tween MoveY(Transform& target, float end, float seconds) {
    return AlongAxis<Position>(target, kY, end, seconds);
}

Tween MoveZ(Transform& target, float end, float seconds) {
    return AlongAxis<Position>(target, kZ, end, seconds);
}

Tween LocalMoveY(Transform& target, float end, float seconds) {
    return AlongAxis<LocalPosition>(target, kY, end, seconds);
}

Tween Jump(Transform& target, const Vec3& end, float power, float seconds) {
    return Arc<Position>(target, end, power, seconds);
}

Tween LocalJump(Transform& target, const Vec3& end, float power, float seconds) {
    return Arc<LocalPosition>(target, end, power, seconds);
}

Tween Rotate(Transform& target, const Vec3& end, float seconds) {
    return Turn<Rotation>(target, end, seconds);
}

Tween LocalRotate(Transform& target, const Vec3& end, float seconds) {
    return Turn<LocalRotation>(target, end, seconds);
}

Tween Spin(Transform& target, const Vec3& axis, float degrees, float seconds) {
    return Follow<LocalRotation>(target, seconds, [axis, degrees](const Quat& from, float t) {
        // The angle is built from the start at each step, so 720 degrees makes two full turns,
        // which a blend between two rotations could not. Multiplying on the right turns about the
        // object's own axis.
        return from * AngleAxis(degrees * t, axis);
    });
}

Tween Scale(Transform& target, const Vec3& end, float seconds) {
    return Straight<LocalScale>(target, end, seconds);
}

Tween Scale(Transform& target, float end, float seconds) {
    // Sets all three axes to `end`; it does not multiply the present scale.
    return Scale(target, Vec3(end), seconds);
}

Tween ScaleY(Transform& target, float end, float seconds) {
    return AlongAxis<LocalScale>(target, kY, end, seconds);
}

Tween PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato,
                 float elasticity) {
    // A whole number of swings, so that the sine ends at a zero crossing: 10 a second for 0.55
    // seconds gives 5. The minimum of 2 leaves room for a swing to each side and keeps the divisor
    // below above zero.
    const float swings = std::max(std::floor(static_cast<float>(vibrato) * seconds), 2.0f);
    const float rebound = Clamp01(elasticity);
    return Follow<LocalScale>(target, seconds, [=](const Vec3& from, float t) {
        // Each swing is half a sine wave, smaller than the one before; at the end none is left.
        const float phase = Clamp01(t) * swings;
        // With 5 swings, `t` at 0.3 gives phase 1.5: the sine is -1 and the strength 1 - 1/5, so
        // the offset is -0.8, which an elasticity of 0.5 halves to -0.4. At the end the strength
        // is 0, which gives back the start scale.
        const float offset = std::sin(kPi * phase) * (1.0f - std::floor(phase) / swings);
        return from + punch * (offset < 0.0f ? offset * rebound : offset);
    });
}

}  // namespace engine::Tweens
