/*
 * Plays clips through OpenAL, with one context, a fixed set of sources as voices, and one buffer
 * for each clip. Start binds a clip's buffer to a voice, hands the settings to Adjust and sets it
 * playing; Adjust can then be called again while it sounds. A buffer is filled when its clip is
 * first started, and is kept until the device is destroyed.
 */
#include "engine/audio/audio_device.h"

#include <array>
#include <cstdlib>
#include <mutex>
#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include "engine/base/errors.h"

namespace engine {

namespace {

// clang-format off
constexpr std::array<ALCint, 7> kMemoryFormat{
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_FREQUENCY, kSampleRate,
    0,
};
// clang-format on

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// OpenAL, and ALSA under it, print to standard error whatever goes wrong, even that the machine
/// has no sound card; the one warning that sound is off says enough. They speak again for a user
/// who asks OpenAL for its log. OpenAL reads that setting once, as it first opens a device.
void QuietenSoundLibraries() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) {
            return;
        }
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        snd_lib_error_set_handler(&IgnoreAlsaError);
    });
}

struct CloseDevice {
    void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
    void operator()(ALCcontext* context) const {
        // A context has to stop being current before it is destroyed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
};

}  // namespace

// Members are destroyed in reverse order, so the context goes before the device that it was made
// on. The constructor unpacks the members by position, so a change of order here must be made
// there too.
struct AudioDevice::Handles {
    std::unique_ptr<ALCdevice, CloseDevice> Device;
    std::unique_ptr<ALCcontext, DestroyContext> Context;
    std::array<ALuint, kVoiceCount> Voices{};
    std::unordered_map<ObjectId, ALuint> BuffersByClip;

    ALuint BufferOf(const AudioClip& clip) {
        // An entry is added only for an id not seen before, so a clip that plays many times is
        // uploaded once.
        const auto [entry, isNew] = BuffersByClip.try_emplace(clip.GetObjectId());
        if (isNew) {
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, clip.Samples().data(),
                         static_cast<ALsizei>(clip.Samples().size_bytes()), kSampleRate);
        }
        return entry->second;
    }
};

AudioDevice::AudioDevice(Output output) : handles_(std::make_unique<Handles>()) {
    const bool isMemory = output == Output::Memory;
    auto& [device, context, voices, buffers] = *handles_;
    QuietenSoundLibraries();
    device.reset(isMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device) {
        context.reset(alcCreateContext(device.get(), isMemory ? kMemoryFormat.data() : nullptr));
    }
    // This covers a missing device as well, since no context is made without one. When it throws,
    // the destructor's body does not run, but `handles_` still closes whatever was opened.
    if (!context || !alcMakeContextCurrent(context.get())) {
        throw Error("No sound device could be opened.");
    }
    alGenSources(kVoiceCount, voices.data());
}

AudioDevice::~AudioDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that a source still holds. Both
    // steps need the context, which `handles_` gives up only after this body has run.
    alDeleteSources(kVoiceCount, handles_->Voices.data());
    for (const auto& [clip, buffer] : handles_->BuffersByClip) {
        alDeleteBuffers(1, &buffer);
    }
}

void AudioDevice::Start(std::size_t voice, const AudioClip& clip, const VoiceSettings& settings) {
    const ALuint source = handles_->Voices.at(voice);
    // OpenAL does not let a source change its buffer while it plays. The settings follow before
    // playback, so that the first samples already have the right volume and place.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(handles_->BufferOf(clip)));
    Adjust(voice, settings);
    alSourcePlay(source);
}

void AudioDevice::Adjust(std::size_t voice, const VoiceSettings& settings) {
    const ALuint source = handles_->Voices.at(voice);
    // OpenAL's listener stays at the origin, and looks along negative z.
    alSource3f(source, AL_POSITION, settings.Position.x, settings.Position.y, -settings.Position.z);
    alSourcef(source, AL_GAIN, settings.Volume);
    alSourcef(source, AL_PITCH, settings.Pitch);
    alSourcef(source, AL_REFERENCE_DISTANCE, settings.FullVolumeDistance);
    alSourcei(source, AL_LOOPING, settings.Loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::SetPaused(bool isPaused) {
    if (isPaused) {
        alcDevicePauseSOFT(handles_->Device.get());
    } else {
        alcDeviceResumeSOFT(handles_->Device.get());
    }
}

std::vector<Vec2> AudioDevice::ReadMix(int sampleCount) {
    std::vector<Vec2> samples(static_cast<std::size_t>(sampleCount));
    // Each Vec2 takes one stereo pair of floats, the layout that kMemoryFormat asks for. The count
    // is in such pairs, so 441 gives 10 milliseconds.
    alcRenderSamplesSOFT(handles_->Device.get(), samples.data(), sampleCount);
    return samples;
}

}  // namespace engine
