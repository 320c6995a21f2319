#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace engine {

/// The transforms that a set of clips moves, each with its pose at rest. It writes only what a clip
/// has keys for, so other code is free to move the rest.
class Skeleton {
public:
    /// Finds the clip's objects below `root`, and takes the pose of those not met before as their
    /// rest. An object that is missing logs an error, once.
    void Bind(const AnimationClip& clip, const Transform& root);

    /// Adds a share of a bound clip to the next pose. What the shares leave of 1 goes to the rest.
    void Blend(const AnimationClip& clip, float progress, float weight);

    /// Writes the pose. Whatever the last one moved and this one does not goes back to rest.
    void Apply();

private:
    struct Channels {
        bool Position = false;
        bool Rotation = false;
        bool Scale = false;
    };
    struct Joint {
        Ref<Transform> Target;
        PoseOffset Rest;
        PoseOffset Offset;
        float Weight = 0.0f;
        Channels Keyed;
        Channels Displaced;

        void Mix(const PoseOffset& offset, float weight);
    };
    struct Binding {
        const AnimationTrack* Track;
        std::size_t JointIndex;
    };

    std::size_t JointIndexOf(Transform& target);

    std::vector<Joint> joints_;
    std::unordered_map<ObjectId, std::vector<Binding>> bindingsByClip_;
};

}  // namespace engine
