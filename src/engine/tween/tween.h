#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/time.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

/// What a tween's next loop does: begin again, or go back the way it came.
enum class Looping { Restart, Yoyo };

inline constexpr int kEndlessLoops = -1;

/// Names a tween or a sequence. Dropping the handle leaves it running; once it has ended, and on an
/// empty handle, every operation does nothing. Make the settings before its first frame.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// The members of a sequence have their own eases; it has none.
    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// `count` passes in all, or `kEndlessLoops`. Throws `ArgumentError` for a yoyo on a sequence.
    Tween WithLoops(int count, Looping looping = Looping::Restart) const;
    /// A member follows the time of its sequence.
    Tween WithTimeMode(TimeMode mode) const;

    /// Adds to what runs after the last value is set. It does not run for a tween that was killed
    /// or lost its target, so it may capture `this` of a component on the target's object.
    Tween OnComplete(std::function<void()> callback) const;

    /// For a sequence: takes over `member`, with the settings it has now, to begin when all before
    /// it has ended. Throws `ArgumentError` for one that is endless or already in a sequence.
    Tween Append(const Tween& member) const;
    /// The same, to begin together with the member appended last.
    Tween Join(const Tween& member) const;
    Tween AppendInterval(float seconds) const;

    /// True until it ends, also while it is paused or waits out its delay.
    bool IsActive() const;

    void Pause() const;
    void Resume() const;

    /// Plays it again from the values as they are now. Its own completion callback may do so too.
    void Restart() const;

    /// Ends it now with its last values and its callbacks. An endless one just stops.
    void Complete() const;
    /// Ends it where it is, with no callback.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
