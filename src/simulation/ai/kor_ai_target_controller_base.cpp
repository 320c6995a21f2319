#include "simulation/ai/kor_ai_target_controller_base.h"

namespace Korvane::Engine::AI {

void KorAITargetControllerBase::Describe(engine::TypeBuilder<KorAITargetControllerBase>& type) {
    type.Base<IKorAITargetController>();
}

bool KorAITargetControllerBase::IsReachedToTargetPosition(float stoppingDistance) {
    return HorizontalDistanceTo(targetPosition_) < stoppingDistance;
}

engine::Ref<engine::Transform> KorAITargetControllerBase::HeadFor(
    engine::Ref<engine::Transform> target) {
    targetPosition_ = target->Position();
    target_ = target;
    return target;
}

float KorAITargetControllerBase::HorizontalDistanceTo(const engine::Vec3& position) const {
    const engine::Vec3 way = position - owner_->Position();
    return glm::length(engine::Vec2(way.x, way.z));
}

}  // namespace Korvane::Engine::AI
