#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {

/// What a tween does to its target. It is called only while the target lives.
class Motion {
public:
    virtual ~Motion() = default;

    /// Takes the start value.
    virtual void Begin() = 0;
    /// From 0 to 1, and beyond with an ease that overshoots.
    virtual void Apply(float progress) = 0;
};

/// A tween plays by itself, in game time and with `Ease::OutQuad`. It takes its start value when it
/// begins: in its first frame, after its delay, or at its turn in a sequence. It runs on inactive
/// objects too, and ends silently when its target is destroyed. Main thread only.
namespace Tweens {

Tween Start(const Object& target, std::unique_ptr<Motion> motion, float seconds);

/// Takes any value that can be scaled and added from `get()` to `end`, through `set(value)`. The
/// two may capture `target` by reference.
template <class T, class Getter, class Setter>
Tween To(const Object& target, Getter get, Setter set, T end, float seconds) {
    struct Blend final : Motion {
        Blend(Getter get, Setter set, T end) : Get(std::move(get)), Set(std::move(set)), End(end) {}

        void Begin() override { From = Get(); }
        // Unlike `Lerp`, this form is exact at both ends.
        void Apply(float progress) override { Set(From * (1.0f - progress) + End * progress); }

        Getter Get;
        Setter Set;
        T From{};
        T End;
    };
    return Start(target, std::make_unique<Blend>(std::move(get), std::move(set), end), seconds);
}

Tween Move(Transform& target, const Vec3& end, float seconds);

/// These leave the other two axes to whoever else moves the object.
Tween MoveY(Transform& target, float end, float seconds);
Tween MoveZ(Transform& target, float end, float seconds);
Tween LocalMoveY(Transform& target, float end, float seconds);

/// One arc that rises `power` above the straight way. Its ease is linear unless another is set.
Tween Jump(Transform& target, const Vec3& end, float power, float seconds);
Tween LocalJump(Transform& target, const Vec3& end, float power, float seconds);

/// To Euler angles, by the shortest way.
Tween Rotate(Transform& target, const Vec3& end, float seconds);
Tween LocalRotate(Transform& target, const Vec3& end, float seconds);

/// By any number of degrees about one of the object's own axes.
Tween Spin(Transform& target, const Vec3& axis, float degrees, float seconds);

Tween Scale(Transform& target, const Vec3& end, float seconds);
Tween Scale(Transform& target, float end, float seconds);
Tween ScaleY(Transform& target, float end, float seconds);

/// Swings the scale out by `punch` and lets it settle where it began, `vibrato` swings a second.
/// `elasticity`, from 0 to 1, is how far it swings to the other side.
Tween PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato = 10,
                 float elasticity = 1.0f);

/// An empty sequence: see `Tween::Append`. It ends silently when any member's target is destroyed.
Tween Sequence();

/// Completes the tweens of `target`, oldest first. Of a sequence it takes only the members that are
/// under way; the sequence keeps its length and its own callbacks.
void Complete(const Object& target);

/// Kills the tweens of `target`, members of sequences too.
void Kill(const Object& target);

/// Moves every tween on by one frame. For `Runtime`.
void Advance();

}  // namespace Tweens

}  // namespace engine
