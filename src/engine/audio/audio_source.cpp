/*
 * Passes a component's requests on to the current launch's mixer, which holds all the state of
 * playback; the source only supplies the clip and settings. Being enabled can start a sound,
 * through the same checks as a direct call to Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"

namespace engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("Clip", &AudioSource::Clip)
        .Field("Volume", &AudioSource::Volume)
        .Field("Pitch", &AudioSource::Pitch)
        .Field("Loop", &AudioSource::Loop)
        .Field("PlayOnEnable", &AudioSource::PlayOnEnable)
        .Field("IsSpatial", &AudioSource::IsSpatial)
        .Field("FullVolumeDistance", &AudioSource::FullVolumeDistance);
}

void AudioSource::Play() {
    if (Clip && IsActiveAndEnabled()) {
        AudioMixer::Current().Play(*this);
    }
}

void AudioSource::Stop() {
    AudioMixer::Current().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Current().IsPlaying(*this);
}

void AudioSource::HandleEnabled() {
    if (PlayOnEnable) {
        Play();
    }
}

void AudioSource::HandleDisabled() {
    // Other sounds keep their voice, and the mixer stops reading this source's settings.
    if (Loop) {
        Stop();
    }
}

}  // namespace engine
