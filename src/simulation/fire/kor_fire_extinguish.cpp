/*
 * Casts a ray from the object in each physics step, up to 100 units forward, and publishes the
 * point it hits for the fire creators to cool; a miss publishes nothing.
 */
#include "simulation/fire/kor_fire_extinguish.h"

#include "core/messaging/kor_message_bus.h"
#include "engine/physics/physics.h"

namespace Korvane::Engine::Systems::FireSystem::Extinguish {

void KorRaycastFireExtinguish::HandlePhysicsStep() {
    constexpr float kReach = 100.0f;
    const engine::Ray jet{GetTransform().Position(), GetTransform().Forward()};
    if (const auto hit = engine::Physics::Raycast(jet, kReach)) {
        Reactive::KorMessageBus::Publish(
            Events::KorFireExtinguishHitEvent{.Strength = 1.0f, .Position = hit->Point});
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem::Extinguish
