#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// Clips along a line, such as a walk and a run by speed. They play in step, and the two whose
/// thresholds lie on either side of `Parameter` are blended.
struct LinearMixer {
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        Ref<AnimationClip> Clip;
        float Threshold = 0.0f;

        bool operator==(const Entry&) const = default;
    };

    static void Describe(TypeBuilder<LinearMixer>& type);

    /// In rising order of threshold.
    std::vector<Entry> Clips;
    float Parameter = 0.0f;

    /// The share of one of `Clips` in the blend, from 0 to 1.
    float WeightOf(std::size_t index) const;
};

/// A clip or a mixer as it plays. A single clip is a mixer of one.
struct Playback {
    LinearMixer Motion;
    float Speed = 1.0f;
    /// Counts in lengths of the motion: 1 is its end.
    float Progress = 0.0f;
    /// Its share in the pose, which a cross-fade moves.
    float Weight = 0.0f;

    void Advance(float seconds);
};

}  // namespace engine
