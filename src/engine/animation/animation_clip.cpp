/*
 * Samples keyed curves into the offset of one object at a given time. A track passes its three
 * curves through the same evaluation, either the curve's own or a cubic whose tangents come from
 * the slopes between neighbouring keys. The angles become a quaternion only after they are
 * interpolated. All of it relies on keys in rising order of time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {

using Keys = std::vector<Keyed<Vec3>::Key>;

Vec3 SlopeAfter(const Keys& keys, std::size_t index) {
    // Needs a key after `index`. Two keys at the same time count as level instead of dividing by
    // zero.
    const float span = keys[index + 1].Time - keys[index].Time;
    return span > 0.0f ? (keys[index + 1].Value - keys[index].Value) / span : Vec3(0.0f);
}

/// The harmonic mean of the slopes on either side, and level where they disagree. A curve with
/// these tangents never overshoots its keys.
Vec3 TangentAt(const Keys& keys, std::size_t index, bool wraps) {
    const std::size_t last = keys.size() - 1;
    if (!wraps && (index == 0 || index == last)) {
        return Vec3(0.0f);
    }
    // When wrapping, the first and last key count as one, so `last` is also the number of
    // segments. With 4 keys, index 0 and index 3 both get segment 2 before them and segment 0
    // after.
    const Vec3 before = SlopeAfter(keys, (index + last - 1) % last);
    const Vec3 after = SlopeAfter(keys, index % last);
    Vec3 tangent(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // A positive product means that both slopes have the same sign and neither is zero, so the
        // sum below is not zero either. Slopes of 1 and 3 give 2 * 3 / 4 = 1.5.
        if (const float product = before[axis] * after[axis]; product > 0.0f) {
            tangent[axis] = 2.0f * product / (before[axis] + after[axis]);
        }
    }
    return tangent;
}

Vec3 EvaluateSmoothly(const Keyed<Vec3>& curve, float time, const Vec3& withoutKeys, bool wraps) {
    const Keys& keys = curve.Keys;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyed<Vec3>::Key::Time);
    // Past this point there is a key on either side of the time, the later one strictly after it.
    // So `span` is above zero, and `TangentAt` has at least two keys and never takes a remainder
    // by zero.
    if (next == keys.begin() || next == keys.end()) {
        return curve.Evaluate(time, withoutKeys);
    }
    const auto index = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = next->Time - keys[index].Time;
    const float t = (time - keys[index].Time) / span;
    const float u = 1.0f - t;
    // The cubic Hermite form, factored. The term with `bend` vanishes at t = 0 and t = 1, so the
    // curve meets its keys exactly; `span` turns slopes per second into slopes per segment.
    const Vec3 bend = TangentAt(keys, index, wraps) * u - TangentAt(keys, index + 1, wraps) * t;
    return Lerp(keys[index].Value, next->Value, t * t * (3.0f - 2.0f * t)) + bend * (span * t * u);
}

}  // namespace

void AnimationTrack::Describe(TypeBuilder<AnimationTrack>& type) {
    type.Field("Position", &AnimationTrack::Position)
        .Field("Rotation", &AnimationTrack::Rotation)
        .Field("Scale", &AnimationTrack::Scale)
        .Field("Between", &AnimationTrack::Between);
}

PoseOffset AnimationTrack::Sample(float time, bool wraps) const {
    const auto evaluate = [&](const Keyed<Vec3>& curve, float withoutKeys) {
        return Between == Interpolation::Smooth
                   ? EvaluateSmoothly(curve, time, Vec3(withoutKeys), wraps)
                   : curve.Evaluate(time, Vec3(withoutKeys));
    };
    return {evaluate(Position, 0.0f), FromEuler(evaluate(Rotation, 0.0f)), evaluate(Scale, 1.0f)};
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("Loop", &AnimationClip::Loop).Field("Tracks", &AnimationClip::Tracks);
}

float AnimationClip::Length() const {
    float length = 0.0f;
    for (const auto& [path, track] : Tracks) {
        for (const Keyed<Vec3>* curve : {&track.Position, &track.Rotation, &track.Scale}) {
            if (!curve->Keys.empty()) {
                length = std::max(length, curve->Keys.back().Time);
            }
        }
    }
    return length;
}

}  // namespace engine
