#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

namespace Korvane::Animation {

/// Plays clips through a clip player, by clip or by name, with no state machine.
class KorSimpleAnimation : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorSimpleAnimation>& type);

    engine::Ref<engine::ClipPlayer> Player;
    float FadeDuration = 0.1f;
    std::vector<engine::Ref<engine::AnimationClip>> Clips;
    bool IsPlayOnCreate = false;
    bool IsPlayOnStart = false;
    /// Of the last play.
    std::shared_ptr<engine::Playback> CurrentState;

    /// Plays the first of `Clips`, if there is one.
    void PlayOnStartup();

    /// Fades over from whatever is playing.
    void PlayAnimation(engine::Ref<engine::AnimationClip> clip);
    /// Stops everything else first. An unknown name changes nothing.
    void PlayAnimation(std::string_view clipName);

    void PlayMixer(const engine::LinearMixer& transition);
    void PlayMixer(const engine::LinearMixer& transition, float speed);

    engine::Ref<engine::AnimationClip> GetAnimationClipByName(std::string_view clipName) const;

protected:
    void HandleCreated() override;
    void HandleStarted() override;
};

}  // namespace Korvane::Animation
