#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/assets/asset.h"
#include "engine/math/curve.h"

namespace engine {

enum class Interpolation { Smooth, Linear };

/// How far an object is from its pose at rest.
struct PoseOffset {
    Vec3 Position{0.0f};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1.0f};
};

/// The keys that move one object, relative to its pose at rest.
struct AnimationTrack {
    static void Describe(TypeBuilder<AnimationTrack>& type);

    Keyed<Vec3> Position;
    /// Euler angles, so that two keys can make a whole turn.
    Keyed<Vec3> Rotation;
    Keyed<Vec3> Scale;
    Interpolation Between = Interpolation::Smooth;

    /// With `wraps`, the motion runs on from the last key into the first without slowing down.
    PoseOffset Sample(float time, bool wraps) const;
};

/// A keyframed motion of some objects of a hierarchy.
class AnimationClip : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    bool Loop = false;
    /// By the path from the animated root, such as "Arm/Hand" or ".".
    std::map<std::string, AnimationTrack> Tracks;

    /// The time of the last key.
    float Length() const;
};

}  // namespace engine
