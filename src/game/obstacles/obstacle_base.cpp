/*
 * Answers whatever touches an unbreakable obstacle. A character is hit and pushed back by
 * PlayerPushAmount, with a vibration and a sound; a bullet shows its hit and is stopped. Other
 * colliders have no effect.
 */
#include "game/obstacles/obstacle_base.h"

#include "engine/physics/collider.h"
#include "game/misc/feedback.h"
#include "game/obstacles/impacts.h"
#include "game/shooting/bullet.h"
#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::Obstacle {

void ObstacleBase::Describe(engine::TypeBuilder<ObstacleBase>& type) {
    type.Field("PlayerPushAmount", &ObstacleBase::PlayerPushAmount);
}

void ObstacleBase::HandleTriggerEntered(engine::Collider& other) {
    if (const auto character = other.GetComponent<Collectible::CollectibleHandler>()) {
        Impacts::HitCharacter(*character, PlayerPushAmount);
        Feedback::Vibrate();
        Feedback::Play(&Misc::SoundManager::PlayObstacleHitSound, *this);
    } else if (const auto bullet = other.GetComponent<Player::ShootingSystem::Bullet>()) {
        // The obstacle takes no damage. Disable stops the bullet and sends it back to the pool.
        Feedback::ShowHit(*bullet);
        bullet->Disable();
    }
}

}  // namespace Korvane::Pellora::Core::Obstacle
