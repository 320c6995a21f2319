#pragma once

#include <memory>

#include "engine/animation/animation_driver.h"

namespace engine {

/// Plays whatever clip or mixer it is handed on its object and those below it.
///
/// Fades run at a fixed speed: `fadeSeconds` is the time from no weight to full, so what is still
/// partly playing takes less. That also goes on from where it is, instead of starting again.
class ClipPlayer : public AnimationDriver {
public:
    std::shared_ptr<Playback> Play(Ref<AnimationClip> clip, float fadeSeconds = 0.0f);
    std::shared_ptr<Playback> Play(const LinearMixer& mixer, float fadeSeconds = 0.0f);

    /// Stops everything at once. The objects go back to rest.
    void Stop() { StopAll(); }

    /// Also while it fades out, or is held at its end.
    bool IsPlaying(Ref<AnimationClip> clip) const;
};

}  // namespace engine
