#pragma once

#include <vector>

#include "game/obstacles/destructible_base.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
}  // namespace engine

namespace Korvane::Pellora::Core::Obstacle {

/// A rope across the track, strung with beads. Bullets burst the beads, and then cut the rope.
class DestructibleRope : public DestructibleBase {
public:
    static void Describe(engine::TypeBuilder<DestructibleRope>& type);

    engine::Ref<engine::Animator> RopeAnimator;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    std::vector<engine::Ref<engine::Material>> BeadMaterials;
    /// The beads that there are to string; `BeadCount` of them are used.
    std::vector<engine::Ref<engine::Transform>> Beads;
    engine::Ref<engine::Transform> BeadsParent;
    engine::Ref<engine::Transform> BeadsStartingPoint;
    int BeadCount = 5;
    float RopeLength = 8.0f;
    int BeadPopCounter = 0;
    int DamageToPopBead = 0;
    int L = 3;
    /// The beads still on the rope.
    std::vector<engine::Ref<engine::Transform>> CreatedBeads;

    void TakeDamage(float amount) override;

    /// Cuts the rope. It stays where it is, and does not count as dead.
    void BreakApart() override;

    virtual void ClearBeads();
    /// Strings the beads evenly, from the middle outwards.
    virtual void CreateBeads();
    virtual engine::Ref<engine::Transform> FindClosestBead(const engine::Vec3& position) const;
    virtual void RemoveClosestBead(const engine::Vec3& bulletPos);

protected:
    void HandleValidated() override;
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleCharacterContact(Collectible::CollectibleHandler& character) override;
    void HandleBulletContact(const Player::ShootingSystem::Bullet& bullet) override;

private:
    float BeadX(int index) const;

    bool isCut_ = false;
};

}  // namespace Korvane::Pellora::Core::Obstacle
