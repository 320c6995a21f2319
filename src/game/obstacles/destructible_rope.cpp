/*
 * Strings beads along a rope, bursts them under fire and cuts the rope when none is left.
 * CreateBeads picks and places the beads, and HandleStarted collects the active ones into
 * CreatedBeads, the list that the later steps share. Bullet contacts add up damage and remove the
 * nearest bead, while TakeDamage checks whether the list has run empty and then calls BreakApart.
 * The cut has its own flag, as the rope does not go through the base class's death.
 */
#include "game/obstacles/destructible_rope.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/misc/feedback.h"
#include "game/obstacles/fractal_bead.h"
#include "game/obstacles/impacts.h"
#include "game/shooting/bullet.h"

namespace Korvane::Pellora::Core::Obstacle {

namespace Random = engine::Random;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using Misc::SoundManager;

void DestructibleRope::Describe(engine::TypeBuilder<DestructibleRope>& type) {
    type.Base<DestructibleBase>()
        .Field("RopeAnimator", &DestructibleRope::RopeAnimator)
        .Field("MeshRenderer", &DestructibleRope::MeshRenderer)
        .Field("BeadMaterials", &DestructibleRope::BeadMaterials)
        .Field("Beads", &DestructibleRope::Beads)
        .Field("BeadsParent", &DestructibleRope::BeadsParent)
        .Field("BeadsStartingPoint", &DestructibleRope::BeadsStartingPoint)
        .Field("BeadCount", &DestructibleRope::BeadCount)
        .Field("RopeLength", &DestructibleRope::RopeLength)
        .Field("L", &DestructibleRope::L);
}

void DestructibleRope::HandleValidated() {
    CreateBeads();
    health = static_cast<float>(BeadCount);
}

void DestructibleRope::HandleCreated() {
    DestructibleBase::HandleCreated();
    // Rounded up, so that any positive health gives a threshold of at least 1: five beads give 5
    // health, 1.25 becomes 2, and a bead bursts on every second bullet of damage 1.
    DamageToPopBead = engine::SaturateToInt(std::ceil(health * 0.25f));
}

void DestructibleRope::HandleStarted() {
    DestructibleBase::HandleStarted();
    CreatedBeads.clear();
    // CreatedBeads is not among the described fields, so it is rebuilt from the scene. A bead
    // counts only if it is a direct child of BeadsParent, carries a FractalBead and is active,
    // which leaves out the spares that ClearBeads switched off.
    for (Transform* bead : BeadsParent->Children()) {
        if (bead->GetComponent<FractalBead>() && bead->GetSceneObject().ActiveSelf()) {
            CreatedBeads.emplace_back(bead);
        }
    }
}

void DestructibleRope::ClearBeads() {
    for (const auto& bead : Beads) {
        bead->GetSceneObject().SetActive(false);
    }
    CreatedBeads.clear();
}

void DestructibleRope::CreateBeads() {
    // Checked before anything changes, so a count that is too high leaves the present beads as
    // they were. The comparison is sign-safe: a negative count does not turn into a huge one, and
    // simply strings no beads.
    if (std::cmp_greater(BeadCount, Beads.size())) {
        throw engine::ArgumentError(
            fmt::format("BeadCount is {}, but the rope has {} Beads.", BeadCount, Beads.size()));
    }
    ClearBeads();
    for (int i = 0; i < BeadCount; ++i) {
        const Ref<Transform>& bead = Beads[i];
        const Vec3& start = BeadsStartingPoint->LocalPosition();
        bead->GetSceneObject().SetActive(true);
        bead->SetLocalPosition({BeadX(i), start.y, start.z});
        // Without materials to choose from, the beads keep the ones they have.
        if (!BeadMaterials.empty()) {
            const int choice = Random::Range(0, static_cast<int>(BeadMaterials.size()));
            bead->GetComponent<FractalBead>()->SetMaterials(BeadMaterials[choice]);
        }
        CreatedBeads.push_back(bead);
    }
}

// Beads sit RopeLength / BeadCount apart. With 5 beads on a length of 8 the gap is 1.6, and
// indices 1 to 4 give 1.6, -1.6, 3.2 and -3.2. With 4 beads the gap is 2 and there is no middle
// bead, so the half step gives 1, -1, 3 and -3.
float DestructibleRope::BeadX(int index) const {
    const bool hasMiddleBead = BeadCount % 2 == 1;
    if (hasMiddleBead && index == 0) {
        return BeadsStartingPoint->LocalPosition().x;
    }
    // The others go in pairs, right and then left.
    const int paired = hasMiddleBead ? index - 1 : index;
    const int pair = paired / 2;
    const float steps = static_cast<float>(pair) + (hasMiddleBead ? 1.0f : 0.5f);
    return (paired % 2 == 0 ? steps : -steps) * RopeLength / static_cast<float>(BeadCount);
}

// Squared lengths order the beads just as distances would, without the square root. On a tie the
// earlier bead in the list wins, and an empty list gives null.
Ref<Transform> DestructibleRope::FindClosestBead(const Vec3& position) const {
    const auto closest = std::ranges::min_element(CreatedBeads, {}, [&](const auto& bead) {
        return engine::SquaredLength(bead->Position() - position);
    });
    return closest == CreatedBeads.end() ? nullptr : *closest;
}

void DestructibleRope::RemoveClosestBead(const Vec3& bulletPos) {
    // Held as its own reference, so it stays valid while the matching entry is erased from the
    // list.
    if (const Ref<Transform> bead = FindClosestBead(bulletPos)) {
        Impacts::PopBead(*bead);
        Feedback::Play(&SoundManager::PlayBeadCrushSound, *bead);
        std::erase(CreatedBeads, bead);
    }
}

void DestructibleRope::HandleCharacterContact(Collectible::CollectibleHandler& character) {
    Impacts::HitCharacter(character, Impacts::kPushBack);
    Feedback::Play(&SoundManager::PlayObstacleHitSound, *this);
}

void DestructibleRope::HandleBulletContact(const Player::ShootingSystem::Bullet& bullet) {
    BeadPopCounter = engine::SaturatingAdd(BeadPopCounter, engine::SaturateToInt(bullet.Damage));
    if (BeadPopCounter >= DamageToPopBead && !CreatedBeads.empty()) {
        RemoveClosestBead(bullet.GetTransform().Position());
        BeadPopCounter = 0;
    }
}

void DestructibleRope::TakeDamage(float amount) {
    health = std::max(health - amount, 0.0f);
    // The cut depends on the beads and not on health: five beads that each take two bullets of
    // damage 1 need ten bullets, although health is at zero after five.
    if (CreatedBeads.empty()) {
        BreakApart();
    }
    Feedback::Vibrate();
}

void DestructibleRope::BreakApart() {
    // Hits may still arrive after the cut, and without this flag each would restart the animation
    // and the sound.
    if (std::exchange(isCut_, true)) {
        return;
    }
    // Each cut freezes at a slightly different moment, so that no two ropes hang alike.
    After(Random::Range(0.16f, 0.3f), [this] { RopeAnimator->Speed = 0.0f; });
    RopeAnimator->SetEnabled(true);
    RopeAnimator->SetTrigger("Cut");
    GetComponent<engine::Collider>()->SetEnabled(false);
    HideHealth();
    Feedback::Play(&SoundManager::PlayRopeCutSound, *this);
}

}  // namespace Korvane::Pellora::Core::Obstacle
