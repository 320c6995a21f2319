#pragma once

#include <memory>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/animation/skeleton.h"
#include "engine/render/enrolled.h"

namespace engine {

/// What the components that play clips share: the cross-fade, and a turn in each frame while they
/// are enabled. A disabled one keeps its place and leaves the objects alone.
class AnimationDriver : public Enrolled<AnimationDriver> {
public:
    /// For `Runtime`.
    static void AdvanceAll();

protected:
    using Playbacks = std::vector<std::shared_ptr<Playback>>;

    /// Moves on by `seconds` and poses the objects.
    virtual void Advance(float seconds);

    /// Takes the pose at rest of the objects that the motion moves, unless it is known.
    void Bind(const LinearMixer& motion);

    /// Fades `playback` in at a full weight per `fadeSeconds`, and all others out.
    void FadeTo(const std::shared_ptr<Playback>& playback, float fadeSeconds);

    /// Ends every playback and puts the objects back at rest.
    void StopAll();

    /// The one that is fading or has faded in comes last.
    const Playbacks& Playing() const { return playing_; }

private:
    void Fade(float seconds);

    Skeleton skeleton_;
    Playbacks playing_;
    float fadeSeconds_ = 0.0f;
};

}  // namespace engine
