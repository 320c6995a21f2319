#pragma once

#include "simulation/ai/i_kor_ai_target_controller.h"

namespace Korvane::Engine::AI {

/// Holds the owner and its target, and leaves the choice of targets to a subclass.
class KorAITargetControllerBase : public engine::Component, public IKorAITargetController {
public:
    static void Describe(engine::TypeBuilder<KorAITargetControllerBase>& type);

    engine::Ref<engine::Transform> Owner() const override { return owner_; }
    engine::Ref<engine::Transform> Target() const override { return target_; }
    engine::Vec3 TargetPosition() const override { return targetPosition_; }

    void Initialize(engine::Ref<engine::Transform> owner) override { owner_ = owner; }
    void GoToPosition(const engine::Vec3& position) override { targetPosition_ = position; }
    bool IsReachedToTargetPosition(float stoppingDistance) override;

protected:
    /// Sets both `Target` and `TargetPosition`, and returns `target`.
    engine::Ref<engine::Transform> HeadFor(engine::Ref<engine::Transform> target);

    float HorizontalDistanceTo(const engine::Vec3& position) const;

private:
    engine::Ref<engine::Transform> owner_;
    engine::Ref<engine::Transform> target_;
    engine::Vec3 targetPosition_{0.0f};
};

}  // namespace Korvane::Engine::AI
