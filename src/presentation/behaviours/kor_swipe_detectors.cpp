/*
 * Turns touches into swipe signals, in two classes of the same name in different namespaces. The
 * outer one follows the first touch and emits its start, then its whole movement and duration at
 * the end. The one in Input measures from a moving anchor and emits a direction whenever a finger
 * is far enough from it.
 */
#include "presentation/behaviours/kor_swipe_detectors.h"

#include <utility>

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace Korvane::Engine {

using engine::TouchPhase;

void KorSwipeDetector::HandleFrame() {
    const auto touches = engine::Input::Touches();
    if (touches.empty()) {
        return;
    }
    const engine::Touch& touch = touches.front();
    if (touch.Phase == TouchPhase::Began) {
        // Decided once, when the touch begins, and kept until the next one begins: a touch that
        // started on the interface stays ignored even if it ends elsewhere.
        isTouchUI_ = engine::PointerEvents::IsOverUi(touch.Id);
        if (!isTouchUI_) {
            touchTimeStart_ = engine::Time::Now();
            startPos_ = touch.Position;
            onSwipeStarted_.Emit(startPos_);
        }
    } else if (touch.Phase == TouchPhase::Ended && !isTouchUI_) {
        onSwipe_.Emit(startPos_ - touch.Position,
                      static_cast<float>(engine::Time::Now() - touchTimeStart_));
    }
}

namespace Input {

void KorSwipeDetector::Describe(engine::TypeBuilder<KorSwipeDetector>& type) {
    type.Field("detectSwipeOnlyAfterRelease", &KorSwipeDetector::detectSwipeOnlyAfterRelease_)
        .Field("minDistanceForSwipe", &KorSwipeDetector::minDistanceForSwipe_);
}

void KorSwipeDetector::HandleFrame() {
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (touch.Phase == TouchPhase::Began) {
            // One anchor serves all fingers, so a second finger that lands moves it for the first
            // as well.
            fingerUpPosition_ = touch.Position;
        } else if (touch.Phase == TouchPhase::Ended ||
                   (touch.Phase == TouchPhase::Moved && !detectSwipeOnlyAfterRelease_)) {
            Detect(touch.Position);
        }
    }
}

void KorSwipeDetector::Detect(const engine::Vec2& fingerDownPosition) {
    using enum KorSwipeDirection;

    const engine::Vec2 way = fingerDownPosition - fingerUpPosition_;
    const engine::Vec2 distance = glm::abs(way);
    // The longer axis must exceed the minimum: with the default of 20, a move of exactly 20 pixels
    // is not reported.
    if (std::max(distance.x, distance.y) <= minDistanceForSwipe_) {
        return;
    }
    const KorSwipeDirection vertical = way.y > 0.0f ? Up : Down;
    const KorSwipeDirection horizontal = way.x > 0.0f ? Right : Left;
    // A tie counts as horizontal, so a move of (30, 30) is Right. The exchange reports the old
    // anchor and moves it to the finger: after a report at x = 25, a drag to the right must pass
    // 45 for the next one.
    onSwipe_.Emit({.Direction = distance.y > distance.x ? vertical : horizontal,
                   .EndPosition = std::exchange(fingerUpPosition_, fingerDownPosition),
                   .StartPosition = fingerDownPosition});
}

}  // namespace Input

}  // namespace Korvane::Engine
