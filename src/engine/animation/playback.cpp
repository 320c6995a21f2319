/*
 * Works out how much each clip of a mixer counts and moves a playback on. Progress is a fraction
 * of the blended length, which keeps clips of different lengths in step.
 */
#include "engine/animation/playback.h"

namespace engine {

void LinearMixer::Entry::Describe(TypeBuilder<Entry>& type) {
    type.Field("Clip", &Entry::Clip).Field("Threshold", &Entry::Threshold);
}

void LinearMixer::Describe(TypeBuilder<LinearMixer>& type) {
    type.Field("Clips", &LinearMixer::Clips).Field("Parameter", &LinearMixer::Parameter);
}

float LinearMixer::WeightOf(std::size_t index) const {
    // How far the parameter has come on its way from the clip before `i` to the clip `i`.
    const auto arrival = [this](std::size_t i) {
        if (i == Clips.size()) {
            return 0.0f;
        }
        // Equal thresholds never reach the division: a parameter below them is also at or below
        // `from`.
        if (i == 0 || Parameter >= Clips[i].Threshold) {
            return 1.0f;
        }
        const float from = Clips[i - 1].Threshold;
        return Parameter <= from ? 0.0f : (Parameter - from) / (Clips[i].Threshold - from);
    };
    // With thresholds 0, 2 and 6 and a parameter of 3, the arrivals are 1, 1 and 0.25, so the
    // weights are 0, 0.75 and 0.25. The differences always add up to 1.
    return arrival(index) - arrival(index + 1);
}

void Playback::Advance(float seconds) {
    float length = 0.0f;
    for (std::size_t i = 0; i < Motion.Clips.size(); ++i) {
        length += Motion.WeightOf(i) * Motion.Clips[i].Clip->Length();
    }
    // A motion without length is at its end at once.
    Progress = length > 0.0f ? Progress + seconds * Speed / length : 1.0f;
}

}  // namespace engine
