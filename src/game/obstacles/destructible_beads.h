#pragma once

#include <vector>

#include "game/obstacles/destructible_base.h"

namespace engine {
class AudioSource;
class Material;
class MeshRenderer;
}  // namespace engine

namespace Korvane::Pellora::Core::Obstacle {

/// One row of a stack.
struct BeadsList {
    static void Describe(engine::TypeBuilder<BeadsList>& type);

    std::vector<engine::Ref<engine::Transform>> Beads;
};

/// A stack of bead rows that bursts a row for each quarter of its health, the last row of the list
/// first. The other rows, and the prizes on top, then drop by the height of one.
class DestructibleBeads : public DestructibleBase {
public:
    static void Describe(engine::TypeBuilder<DestructibleBeads>& type);

    std::vector<engine::Ref<engine::Transform>> ItemsOnTop;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    /// Running into it wins the level, and scores by the local z of its parent.
    bool IsBonusObstacle = false;
    engine::Ref<engine::Material> DefaultMaterial;
    engine::Ref<engine::Material> GreyMaterial;
    std::vector<BeadsList> BeadList;
    /// One for each row.
    std::vector<engine::Ref<engine::AudioSource>> AudioSources;
    int BeadPopCounter = 0;
    int DamageToPopBead = 0;
    /// The row that bursts next; -1 when none is left.
    int LastRemovedRow = 3;

    void TakeDamage(float amount) override;
    void BreakApart() override;

    void RemoveRowOfBeads();
    void ThrowBeadsDown();
    void ThrowTheItemsDown();

protected:
    void HandleValidated() override;
    void HandleCreated() override;
    void HandleCharacterContact(Collectible::CollectibleHandler& character) override;

private:
    void PlayCrushSound();
    void RaiseHighScore() const;
};

}  // namespace Korvane::Pellora::Core::Obstacle
