#pragma once

#include "engine/async/routine.h"
#include "simulation/ai/kor_ai_target_controller_base.h"

namespace Korvane::Engine::AI {

/// The base of a chaser that hides its aim: it heads by turns for its real target and for a random
/// point off to the side, until the target is reached.
class KorMoveTargetWithoutNoticeAITargetControllerBase : public KorAITargetControllerBase {
public:
    engine::Ref<engine::Transform> GoToLast() override { return HeadFor(Target()); }

    /// Always empty: the chase begins as soon as `GetCurrentTarget` has a target.
    engine::Ref<engine::Transform> GoToNext() override;

    /// Measures to the target itself, so the end of a feint does not count.
    bool IsReachedToTargetPosition(float stoppingDistance) override;

protected:
    virtual engine::Ref<engine::Transform> GetCurrentTarget() = 0;

private:
    engine::Routine FindNextTarget();
    engine::Routine Feint();

    bool isReachedToTargetPosition_ = false;
    engine::RoutineHandle feint_;
};

}  // namespace Korvane::Engine::AI
