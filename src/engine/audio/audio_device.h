#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// How one voice sounds at the moment.
struct VoiceSettings {
    /// In the listener's own space.
    Vec3 Position{0.0f};
    float Volume = 1.0f;
    float Pitch = 1.0f;
    float FullVolumeDistance = 1.0f;
    bool Loop = false;
};

/// A fixed number of voices, mixed by OpenAL. Only one device may be open at a time.
class AudioDevice {
public:
    static constexpr std::size_t kVoiceCount = 24;

    enum class Output {
        Speakers,
        /// Nothing is mixed until `ReadMix` asks for it.
        Memory,
    };

    /// Throws `Error` when there is no such device.
    explicit AudioDevice(Output output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void Start(std::size_t voice, const AudioClip& clip, const VoiceSettings& settings);
    void Adjust(std::size_t voice, const VoiceSettings& settings);
    void SetPaused(bool isPaused);

    /// The next samples of the mix at `kSampleRate`, left in x and right in y.
    std::vector<Vec2> ReadMix(int sampleCount);

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine
