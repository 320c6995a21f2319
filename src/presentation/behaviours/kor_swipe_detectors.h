#pragma once

#include "engine/reactive/signal.h"
#include "engine/scene/component.h"

namespace Korvane::Engine {

/// Reports the whole of each first touch, however short, unless it began over the interface.
class KorSwipeDetector : public engine::Component {
public:
    const engine::Signal<engine::Vec2>& OnSwipeStarted() const { return onSwipeStarted_; }

    /// With the start minus the end, so that a swipe to the right has a negative x, and the seconds
    /// of game time that it took.
    const engine::Signal<engine::Vec2, float>& OnSwipe() const { return onSwipe_; }

private:
    void HandleFrame() override;

    engine::Signal<engine::Vec2> onSwipeStarted_;
    engine::Signal<engine::Vec2, float> onSwipe_;
    bool isTouchUI_ = false;
    double touchTimeStart_ = 0.0;
    engine::Vec2 startPos_{0.0f};
};

namespace Input {

enum class KorSwipeDirection { None, Up, Down, Left, Right };

/// Mind the names: `StartPosition` is where the finger is now, and `EndPosition` where it came
/// from.
struct KorSwipeData {
    KorSwipeDirection Direction = KorSwipeDirection::None;
    engine::Vec2 EndPosition{0.0f};
    engine::Vec2 StartPosition{0.0f};
};

/// Reports one of four directions each time a finger has gone far enough since the last report.
class KorSwipeDetector : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorSwipeDetector>& type);

    const engine::Signal<const KorSwipeData&>& OnSwipe() const { return onSwipe_; }

private:
    void HandleFrame() override;
    void Detect(const engine::Vec2& fingerDownPosition);

    bool detectSwipeOnlyAfterRelease_ = false;
    /// In pixels, on either axis.
    float minDistanceForSwipe_ = 20.0f;
    /// The point that the swipe is measured from.
    engine::Vec2 fingerUpPosition_{0.0f};
    engine::Signal<const KorSwipeData&> onSwipe_;
};

}  // namespace Input

}  // namespace Korvane::Engine
