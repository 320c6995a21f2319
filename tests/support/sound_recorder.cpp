/*
 * Steps the game and drains the matching stretch of the mix from a memory device after each frame,
 * then measures the loudness and pitch of what was gathered.
 */
#include "support/sound_recorder.h"

#include <cmath>

#include "engine/audio/audio_mixer.h"
#include "engine/base/errors.h"
#include "engine/base/time.h"

namespace support {

engine::Vec2 Recording::Level() const {
    engine::Vec2 energy(0.0f);
    for (const engine::Vec2& sample : Samples) {
        energy += sample * sample;
    }
    return glm::sqrt(energy / static_cast<float>(Samples.size()));
}

float Recording::Frequency() const {
    int rises = 0;
    for (std::size_t i = 1; i < Samples.size(); ++i) {
        // Counts upward zero crossings on the left side, one per period of a tone: 440 of them in
        // one second of samples give 440 Hz.
        rises += Samples[i - 1].x < 0.0f && Samples[i].x >= 0.0f ? 1 : 0;
    }
    return static_cast<float>(rises) * engine::kSampleRate / static_cast<float>(Samples.size());
}

SoundRecorder::SoundRecorder(TestRuntime& runtime) : runtime_(runtime) {
    engine::AudioMixer::Current().Open(engine::AudioDevice::Output::Memory);
}

Recording SoundRecorder::Record(float seconds) {
    engine::AudioDevice* device = engine::AudioMixer::Current().Device();
    if (!device) {
        throw engine::Error("The launch has no sound device to record.");
    }
    const auto samplesPerFrame =
        static_cast<int>(std::lround(engine::kSampleRate * engine::Time::kStep));
    Recording recording;
    // The time is rounded to whole frames, and reading one frame's worth of samples after each
    // step keeps the sound level with the game.
    for (auto frames = std::lround(seconds / engine::Time::kStep); frames > 0; --frames) {
        runtime_.Step();
        const std::vector<engine::Vec2> samples = device->ReadMix(samplesPerFrame);
        recording.Samples.insert(recording.Samples.end(), samples.begin(), samples.end());
    }
    return recording;
}

}  // namespace support
