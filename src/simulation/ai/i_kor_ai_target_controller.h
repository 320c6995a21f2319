#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Engine::AI {

enum class KorAITargetMode { MoveTargetWithoutNotice, RandomTarget, SequentialRandomTarget };

/// Decides where its owner should head. Whoever moves the owner reads `TargetPosition`, and asks
/// whether it has been reached.
class IKorAITargetController {
public:
    virtual ~IKorAITargetController() = default;

    virtual engine::Ref<engine::Transform> Owner() const = 0;
    virtual engine::Ref<engine::Transform> Target() const = 0;
    virtual engine::Vec3 TargetPosition() const = 0;

    virtual void Initialize(engine::Ref<engine::Transform> owner) = 0;

    /// Heads for the target chosen earlier, where it is now.
    virtual engine::Ref<engine::Transform> GoToLast() = 0;
    /// Chooses another target. Empty when there is none, or none yet.
    virtual engine::Ref<engine::Transform> GoToNext() = 0;
    virtual void GoToPosition(const engine::Vec3& position) = 0;

    /// Height does not count.
    virtual bool IsReachedToTargetPosition(float stoppingDistance) = 0;
};

}  // namespace Korvane::Engine::AI
