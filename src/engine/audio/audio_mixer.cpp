/*
 * Keeps account of which source sounds on which voice, and mirrors it to the device when there is
 * one. Play claims a voice, Update refreshes its settings and counts down its time, and Release
 * frees it. The countdown never asks the device, so voices come and go alike in a silent launch. A
 * voice's place in `voices_` is also its number on the device.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

VoiceSettings SettingsOf(const AudioSource& source) {
    VoiceSettings settings{
        .Volume = Clamp01(source.Volume),
        .Pitch = std::clamp(source.Pitch, 0.1f, 10.0f),
        .FullVolumeDistance = std::max(source.FullVolumeDistance, 0.01f),
        .Loop = source.Loop,
    };
    // Without a main camera, or for a source that is not spatial, the position stays at the
    // listener, where distance takes nothing from the volume.
    if (const Ref<Camera> camera = Camera::Main(); camera && source.IsSpatial) {
        settings.Position =
            camera->GetTransform().InverseTransformPoint(source.GetTransform().Position());
    }
    return settings;
}

}  // namespace

AudioMixer& AudioMixer::Current() {
    return PerLaunch<AudioMixer>();
}

void AudioMixer::Open(AudioDevice::Output output) {
    // The old device must be closed before a new one is opened.
    device_.reset();
    try {
        device_ = std::make_unique<AudioDevice>(output);
    } catch (const Error& error) {
        Log::Warning(fmt::format("{} Playing without sound.", error.what()));
    }
    for (const Voice& voice : voices_) {
        StartOnDevice(voice);
    }
}

void AudioMixer::Update() {
    for (Voice& voice : voices_) {
        if (!voice.IsBusy) {
            continue;
        }
        // A source that has vanished may be reused elsewhere, and must not drag its sound along.
        if (voice.Source && voice.Source->IsActiveAndEnabled()) {
            voice.Settings = SettingsOf(*voice.Source);
        } else {
            voice.Settings.Loop = false;
        }
        if (device_) {
            device_->Adjust(IndexOf(voice), voice.Settings);
        }

        // Time is counted in seconds of the clip: at pitch 2, a clip of 1 second is over in half a
        // second.
        voice.SecondsLeft -= Time::DeltaTime(TimeMode::Unscaled) * voice.Settings.Pitch;
        // A loop may run far below 0 and keep its voice. Once it no longer loops it is released
        // here, while the device plays the current round to its end.
        if (voice.SecondsLeft <= 0.0f && !voice.Settings.Loop) {
            Release(voice);
        }
    }
}

void AudioMixer::SetPaused(bool isPaused) {
    if (device_) {
        device_->SetPaused(isPaused);
    }
}

void AudioMixer::Play(AudioSource& source) {
    Stop(source);

    // Of the free voices, the one that has had longest to ring out.
    Voice& voice = *std::ranges::min_element(voices_, {}, [](const Voice& candidate) {
        // Tuples compare from the left and false sorts before true, so free voices come first,
        // then busy ones that do not loop, then loops; the lowest turn decides within each group.
        return std::tuple(candidate.IsBusy, candidate.Settings.Loop, candidate.Turn);
    });
    voice = {&source, source.Clip, SettingsOf(source), source.Clip->Length(), true, ++turn_};
    StartOnDevice(voice);
}

void AudioMixer::Stop(const AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.Source == &source) {
            Release(voice);
            // Turned down, which the device does smoothly: stopping in mid-wave would click.
            if (device_) {
                device_->Adjust(IndexOf(voice), {.Volume = 0.0f});
            }
        }
    }
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(voices_,
                               [&](const Voice& voice) { return voice.Source == &source; });
}

void AudioMixer::StartOnDevice(const Voice& voice) {
    if (device_ && voice.Clip) {
        device_->Start(IndexOf(voice), *voice.Clip, voice.Settings);
    }
}

void AudioMixer::Release(Voice& voice) {
    voice = {.Turn = ++turn_};
}

std::size_t AudioMixer::IndexOf(const Voice& voice) const {
    return static_cast<std::size_t>(&voice - voices_.data());
}

}  // namespace engine
