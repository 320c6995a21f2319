#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Pellora::Core::Obstacle {

/// An obstacle that cannot be broken: it stops bullets, and has to be steered round.
class ObstacleBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ObstacleBase>& type);

    float PlayerPushAmount = 0.0f;

protected:
    void HandleTriggerEntered(engine::Collider& other) override;
};

}  // namespace Korvane::Pellora::Core::Obstacle
