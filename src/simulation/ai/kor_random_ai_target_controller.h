#pragma once

#include <vector>

#include "simulation/ai/kor_ai_target_controller_base.h"

namespace Korvane::Engine::AI {

/// Marks a place that the random controllers may send their owners to.
class KorAITargetPoint : public engine::Component {
public:
    bool IsEmpty = true;
};

/// Picks any of the target points that were active when it was initialised.
class KorRandomAITargetController : public KorAITargetControllerBase {
public:
    void Initialize(engine::Ref<engine::Transform> owner) override;
    engine::Ref<engine::Transform> GoToLast() override { return HeadFor(Target()); }
    engine::Ref<engine::Transform> GoToNext() override;

protected:
    virtual engine::Ref<engine::Transform> WhenSetNewRandomTarget();

    std::vector<engine::Ref<KorAITargetPoint>> RandomTargets;
};

/// Visits every target point once, in a random order, before it repeats any.
class KorSequentialRandomAITargetController : public KorRandomAITargetController {
protected:
    engine::Ref<engine::Transform> WhenSetNewRandomTarget() override;
};

}  // namespace Korvane::Engine::AI
