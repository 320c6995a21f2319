/*
 * Runs the life of an obstacle. Contacts are sorted into a bullet hook and a character hook, while
 * TakeDamage lowers the health and calls the virtual BreakApart at zero. Subclasses put their own
 * effects into these hooks and overrides. The health label is handed to the UI manager at
 * creation, so it is moved and hidden separately from the obstacle.
 */
#include "game/obstacles/destructible_base.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/locator/singleton.h"
#include "game/misc/feedback.h"
#include "game/shooting/bullet.h"
#include "game/table/collectible_handler.h"
#include "game/ui/ui_manager.h"

namespace Korvane::Pellora::Core::Obstacle {

namespace {

void SlideBack(engine::Transform& transform, float amount) {
    engine::Tweens::MoveZ(transform, transform.Position().z + amount, 0.2f)
        .WithEase(engine::Ease::OutSine);
}

}  // namespace

void DestructibleBase::Describe(engine::TypeBuilder<DestructibleBase>& type) {
    type.Base<IDamageable>()
        .Field("health", &DestructibleBase::health)
        .Field("DoAnimateOnHit", &DestructibleBase::DoAnimateOnHit)
        .Field("damage", &DestructibleBase::damage)
        .Field("healthUI", &DestructibleBase::healthUI);
}

void DestructibleBase::HandleCreated() {
    if (healthUI) {
        Singleton::Instance()->UIManager()->AdoptLabel(healthUI->GetTransform());
    }
    ShowHealth();
}

void DestructibleBase::HandleTriggerEntered(engine::Collider& other) {
    if (const auto bullet = other.GetComponent<Player::ShootingSystem::Bullet>()) {
        Feedback::ShowHit(*bullet);
        HandleBulletContact(*bullet);
    } else if (const auto character = other.GetComponent<Collectible::CollectibleHandler>()) {
        HandleCharacterContact(*character);
    }
}

// A hit larger than what is left stops at zero: 5 health and 7 damage give 0, not -2. Once the
// obstacle is dead, further hits return early and cannot break it a second time.
void DestructibleBase::TakeDamage(float amount) {
    if (isDeath_) {
        return;
    }
    health = std::max(health - amount, 0.0f);
    if (health <= 0.0f) {
        BreakApart();
    }
    ShowHealth();
    // BreakApart may have set the flag a moment ago, and a broken obstacle is neither punched nor
    // pushed.
    if (DoAnimateOnHit && !isDeath_) {
        Feedback::Punch(GetTransform(), engine::Vec3(1.12f));
        PushObstacleBack(0.2f);
    }
    Feedback::Vibrate();
}

void DestructibleBase::PushObstacleBack(float amount) {
    SlideBack(GetTransform(), amount);
    // The label is no longer a child, and has to be moved by itself.
    if (healthUI) {
        // SlideBack aims from the current z, so a slide still under way is finished first. From z
        // 10, two quick pushes of 0.2 then end at 10.4 instead of falling short.
        engine::Tweens::Complete(healthUI->GetTransform());
        SlideBack(healthUI->GetTransform(), amount);
    }
}

void DestructibleBase::BreakApart() {
    Disappear();
    Feedback::Vibrate();
}

void DestructibleBase::Disappear() {
    isDeath_ = true;
    GetSceneObject().SetActive(false);
    HideHealth();
}

void DestructibleBase::ShowHealth() {
    if (healthUI) {
        healthUI->SetHealth(health);
    }
}

void DestructibleBase::HideHealth() {
    if (healthUI) {
        healthUI->GetSceneObject().SetActive(false);
    }
}

}  // namespace Korvane::Pellora::Core::Obstacle
