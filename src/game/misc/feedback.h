#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "game/misc/sound_manager.h"

/// What the player hears, feels and sees when something is hit or collected.
namespace Korvane::Pellora::Feedback {

/// One of the sound manager's `Play` operations.
using Sound = void (Misc::SoundManager::*)(Misc::SoundManager::Source) const;

/// Plays `sound` on the audio source of `speaker`'s object, if the sound switch is on.
void Play(Sound sound, const engine::Component& speaker);

/// A medium impact, if the haptic switch is on.
void Vibrate();

/// The sparks just in front of where a bullet struck.
void ShowHit(const engine::Component& bullet);

/// Finishes the target's tweens, then scales it to `scale` and back, `seconds` each way.
void Pulse(engine::Transform& target, float scale, float seconds);

/// The quick pulse of something that was shot, to `factor` times its size.
void Punch(engine::Transform& target, const engine::Vec3& factor);

/// Scales the target to nothing, then deactivates it.
void ShrinkAway(engine::Transform& target, float seconds,
                engine::Ease ease = engine::Ease::OutQuad);

/// Swells the target to `swell` times its size, stretches it, and shoots it up by `height`.
engine::Tween FlyAway(engine::Transform& target, float swell, float height, float seconds);

}  // namespace Korvane::Pellora::Feedback
