#pragma once

#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/audio/sound_layer.h"

namespace engine {

/// A sound. Its file is a recipe of tones and noise, synthesised when it is loaded.
class AudioClip : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Mono, at `kSampleRate`, and the same in every run.
    std::span<const float> Samples() const { return samples_; }

    /// In seconds.
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

protected:
    void HandleValidated() override;

private:
    std::vector<SoundLayer> layers_;
    /// The level of the loudest sample.
    float peak_ = 0.5f;
    /// When above 0, what rings beyond this time wraps round, so that the sound loops with no seam.
    float loopLength_ = 0.0f;
    std::vector<float> samples_;
};

}  // namespace engine
