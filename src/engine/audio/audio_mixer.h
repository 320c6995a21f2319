#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"

namespace engine {

/// Lends a few voices to the sources that are sounding, and passes on to the device, if there is
/// one, what they do. When all are taken, the oldest sound that does not loop gives way.
class AudioMixer {
public:
    static AudioMixer& Current();

    /// Until this is called the launch is silent. Without a device it stays so, after one warning.
    void Open(AudioDevice::Output output = AudioDevice::Output::Speakers);

    /// Null while the launch is silent.
    AudioDevice* Device() const { return device_.get(); }

    /// For `Runtime`.
    void Update();
    void SetPaused(bool isPaused);

private:
    friend class AudioSource;

    struct Voice {
        Ref<AudioSource> Source;
        Ref<AudioClip> Clip;
        VoiceSettings Settings;
        float SecondsLeft = 0.0f;
        bool IsBusy = false;
        /// When it was last taken or given back, as a count of such events.
        std::uint64_t Turn = 0;
    };

    void Play(AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    void StartOnDevice(const Voice& voice);
    void Release(Voice& voice);
    std::size_t IndexOf(const Voice& voice) const;

    std::array<Voice, AudioDevice::kVoiceCount> voices_;
    std::uint64_t turn_ = 0;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace engine
