#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a clip from its object's position. While silent it costs nothing.
///
/// Things often vanish as they sound, so a sound that has begun plays to its end even when the
/// source is disabled or destroyed. Only a loop ends with its source.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// A change takes effect at the next `Play`; those of the other fields within the frame.
    Ref<AudioClip> Clip;
    /// From 0 to 1.
    float Volume = 1.0f;
    /// At 2 the clip plays twice as fast and an octave higher.
    float Pitch = 1.0f;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// Whether the sound comes from the object, as the main camera would hear it.
    bool IsSpatial = true;
    /// Beyond this distance the sound grows fainter.
    float FullVolumeDistance = 20.0f;

    /// Plays `Clip` from its start, in place of what the source was playing. Does nothing without a
    /// clip, or unless the source is active and enabled.
    void Play();
    void Stop();

    /// Goes by the game's clock, so it is the same with and without a sound device.
    bool IsPlaying() const;

protected:
    void HandleEnabled() override;
    void HandleDisabled() override;
};

}  // namespace engine
