/*
 * Keeps a list of weighted playbacks and turns it into one pose per step. A step moves the
 * cross-fade first, then advances each playback and blends its clips into the skeleton, and writes
 * the result last. The newest playback sits at the end of the list, and the fade treats it as the
 * incoming one.
 */
#include "engine/animation/animation_driver.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/log/log.h"

namespace engine {

void AnimationDriver::AdvanceAll() {
    for (AnimationDriver* driver : AllEnabled()) {
        Guarded([driver] { driver->Advance(Time::DeltaTime()); }, driver);
    }
}

void AnimationDriver::Advance(float seconds) {
    Fade(seconds);
    for (const auto& playback : playing_) {
        playback->Advance(seconds);
        const LinearMixer& motion = playback->Motion;
        for (std::size_t i = 0; i < motion.Clips.size(); ++i) {
            // A clip without weight has to be skipped, since `Blend` would still mark its channels
            // as keyed.
            if (const float weight = playback->Weight * motion.WeightOf(i); weight > 0.0f) {
                skeleton_.Blend(*motion.Clips[i].Clip, playback->Progress, weight);
            }
        }
    }
    // Runs even when nothing plays, so that whatever the step before moved returns to rest.
    skeleton_.Apply();
}

void AnimationDriver::Bind(const LinearMixer& motion) {
    for (const LinearMixer::Entry& entry : motion.Clips) {
        skeleton_.Bind(*entry.Clip, GetTransform());
    }
}

void AnimationDriver::FadeTo(const std::shared_ptr<Playback>& playback, float fadeSeconds) {
    Bind(playback->Motion);
    // A playback that is already in the list moves to its end, with its weight and progress kept,
    // instead of appearing twice.
    std::erase(playing_, playback);
    playing_.push_back(playback);
    fadeSeconds_ = fadeSeconds;
    // Without a fade time this completes the fade at once. Otherwise a step of zero leaves the
    // weights as they are.
    Fade(0.0f);
}

void AnimationDriver::StopAll() {
    for (const auto& playback : playing_) {
        // A caller may still hold the playback, and a later `FadeTo` starts from the weight it
        // finds.
        playback->Weight = 0.0f;
    }
    playing_.clear();
    skeleton_.Apply();
}

void AnimationDriver::Fade(float seconds) {
    if (playing_.empty() || playing_.back()->Weight >= 1.0f) {
        return;
    }
    Playback& incoming = *playing_.back();
    // The absolute value lets a fade go on while time runs backwards.
    const float weight =
        fadeSeconds_ > 0.0f ? Clamp01(incoming.Weight + std::abs(seconds) / fadeSeconds_) : 1.0f;
    // Keeps the sum of the weights: when the incoming one goes from 0.5 to 0.75, the others are
    // halved, from 0.5 together to 0.25. The early return above rules out a division by zero.
    const float shrink = (1.0f - weight) / (1.0f - incoming.Weight);
    for (const auto& playback : playing_) {
        playback->Weight *= shrink;
    }
    incoming.Weight = weight;
    if (weight >= 1.0f) {
        playing_.erase(playing_.begin(), playing_.end() - 1);
    }
}

}  // namespace engine
