/*
 * Turns a clip's fields into samples as soon as they have been validated. HandleValidated mixes
 * each layer in turn into one buffer, folds the tail back when there is a loop length, and scales
 * the result. Folding comes before scaling, since overlapping sound adds up and can change the
 * peak.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/base/require.h"

namespace engine {

namespace {

constexpr float kLongestLoop = 30.0f;

void WrapAround(std::vector<float>& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // With a length of 4, samples 4 and 8 both land on sample 0, so a long tail folds over
        // several times.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void ScaleToPeak(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    if (loudest < 1e-9f) {
        throw ArgumentError("The sound is silent.");
    }
    const float gain = peak / loudest;
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("Layers", &AudioClip::layers_)
        .Field("Peak", &AudioClip::peak_)
        .Field("LoopLength", &AudioClip::loopLength_);
}

void AudioClip::HandleValidated() {
    RequireInRange("Peak", peak_, 0.0f, 1.0f);
    RequireInRange("LoopLength", loopLength_, 0.0f, kLongestLoop);

    samples_.clear();
    RandomGenerator random;
    for (const SoundLayer& layer : layers_) {
        layer.MixInto(samples_, random);
    }
    if (const auto loop = static_cast<std::size_t>(loopLength_ * kSampleRate); loop > 0) {
        WrapAround(samples_, loop);
    }
    ScaleToPeak(samples_, peak_);
}

}  // namespace engine
