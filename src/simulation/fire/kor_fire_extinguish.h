#pragma once

#include "core/messaging/kor_events.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::Systems::FireSystem::Extinguish {

namespace Events {

/// Every fire creator cools its grid around the place.
struct KorFireExtinguishHitEvent : Engine::Events::KorBaseEngineEvent {
    float Strength = 0.0f;
    /// In the world.
    engine::Vec3 Position{0.0f};
};

}  // namespace Events

/// A jet along the object's forward axis, which cools what it strikes in every physics step.
class KorRaycastFireExtinguish : public engine::Component {
private:
    void HandlePhysicsStep() override;
};

}  // namespace Korvane::Engine::Systems::FireSystem::Extinguish
