/*
 * Starts clips and mixers on request, treating a single clip as a mixer of one. What is still in
 * the list is picked up again instead of being started a second time.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Playback> ClipPlayer::Play(Ref<AnimationClip> clip, float fadeSeconds) {
    return Play(LinearMixer{.Clips = {{clip}}}, fadeSeconds);
}

std::shared_ptr<Playback> ClipPlayer::Play(const LinearMixer& mixer, float fadeSeconds) {
    // Compares clips and thresholds but not `Parameter`, so a call that only changes the parameter
    // continues the same playback.
    const auto same = std::ranges::find_if(
        Playing(), [&](const auto& playback) { return playback->Motion.Clips == mixer.Clips; });
    auto playback = same != Playing().end() ? *same : std::make_shared<Playback>();
    // Replaces the motion to take over the new parameter. Progress and speed stay, so a clip that
    // is held at its end remains there.
    playback->Motion = mixer;
    FadeTo(playback, fadeSeconds);
    return playback;
}

bool ClipPlayer::IsPlaying(Ref<AnimationClip> clip) const {
    return std::ranges::any_of(Playing(), [&](const auto& playback) {
        return std::ranges::count(playback->Motion.Clips, clip, &LinearMixer::Entry::Clip) > 0;
    });
}

}  // namespace engine
