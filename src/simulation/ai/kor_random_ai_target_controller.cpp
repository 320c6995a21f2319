#include "simulation/ai/kor_random_ai_target_controller.h"

#include "engine/base/random.h"

namespace Korvane::Engine::AI {

namespace {

int RandomIndex(const std::vector<engine::Ref<KorAITargetPoint>>& points) {
    return engine::Random::Range(0, static_cast<int>(points.size()));
}

}  // namespace

void KorRandomAITargetController::Initialize(engine::Ref<engine::Transform> owner) {
    KorAITargetControllerBase::Initialize(owner);
    RandomTargets = engine::SceneObject::FindAll<KorAITargetPoint>();
}

engine::Ref<engine::Transform> KorRandomAITargetController::GoToNext() {
    std::erase_if(RandomTargets, [](const auto& point) { return !point; });
    const engine::Ref<engine::Transform> target = WhenSetNewRandomTarget();
    return target ? HeadFor(target) : nullptr;
}

engine::Ref<engine::Transform> KorRandomAITargetController::WhenSetNewRandomTarget() {
    return RandomTargets.empty() ? nullptr
                                 : &RandomTargets[RandomIndex(RandomTargets)]->GetTransform();
}

engine::Ref<engine::Transform> KorSequentialRandomAITargetController::WhenSetNewRandomTarget() {
    if (RandomTargets.empty()) {
        RandomTargets = engine::SceneObject::FindAll<KorAITargetPoint>();
    }
    if (RandomTargets.empty()) {
        return nullptr;
    }
    const auto picked = RandomTargets.begin() + RandomIndex(RandomTargets);
    engine::Transform& target = (*picked)->GetTransform();
    RandomTargets.erase(picked);
    return &target;
}

}  // namespace Korvane::Engine::AI
