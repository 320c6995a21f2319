#include "simulation/ai/kor_move_target_without_notice_ai_target_controller_base.h"

#include <array>

#include "engine/base/random.h"

namespace Korvane::Engine::AI {

namespace {

constexpr float kDeflectionDuration = 2.0f;
constexpr float kGoingCollectableItemDuration = 2.0f;
constexpr std::array<float, 12> kRandomMinMaxList = {-10, -9, -8, -7, -6, -5, 5, 6, 7, 8, 9, 10};

float RandomSideOffset() {
    return kRandomMinMaxList[engine::Random::Range(0, static_cast<int>(kRandomMinMaxList.size()))];
}

}  // namespace

engine::Ref<engine::Transform> KorMoveTargetWithoutNoticeAITargetControllerBase::GoToNext() {
    engine::StartRoutine(*this, FindNextTarget());
    return nullptr;
}

bool KorMoveTargetWithoutNoticeAITargetControllerBase::IsReachedToTargetPosition(
    float stoppingDistance) {
    if (!Target()) {
        return false;
    }
    isReachedToTargetPosition_ = HorizontalDistanceTo(Target()->Position()) < stoppingDistance;
    return isReachedToTargetPosition_;
}

engine::Routine KorMoveTargetWithoutNoticeAITargetControllerBase::FindNextTarget() {
    isReachedToTargetPosition_ = true;
    engine::Ref<engine::Transform> target = GetCurrentTarget();
    while (!target) {
        co_await engine::NextFrame();
        target = GetCurrentTarget();
    }
    HeadFor(target);

    // The new chase clears the flag, which the old one may not have looked at yet.
    feint_.Stop();
    feint_ = engine::StartRoutine(*this, Feint());
}

engine::Routine KorMoveTargetWithoutNoticeAITargetControllerBase::Feint() {
    isReachedToTargetPosition_ = false;
    while (!isReachedToTargetPosition_) {
        co_await engine::Delay(kGoingCollectableItemDuration);
        const float x = RandomSideOffset();
        const float z = RandomSideOffset();
        GoToPosition(Owner()->Position() + engine::Vec3(x, 0.0f, z));

        co_await engine::Delay(kDeflectionDuration);
        if (const engine::Ref<engine::Transform> target = GetCurrentTarget()) {
            GoToPosition(HeadFor(target)->Position());
        }
    }
}

}  // namespace Korvane::Engine::AI
