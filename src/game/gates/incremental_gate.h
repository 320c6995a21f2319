#pragma once

#include "game/ui/world_labels.h"

namespace Korvane::Pellora::Player {
class PlayerAnimationController;
namespace ShootingSystem {
class Bullet;
}
}  // namespace Korvane::Pellora::Player

namespace Korvane::Pellora::Core::Gate {

enum class GateType { FireRate, Range };

/// A gate whose value bullets raise, and which adds that value to the fire rate or range of whoever
/// runs through. Of a pair, only one can be passed.
class IncrementalGate : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<IncrementalGate>& type);

    Gate::GateType GateType = Gate::GateType::FireRate;
    /// From this value on, bullets fly through.
    int MaxValue = 0;
    int StartingValue = 0;
    /// For each point of damage.
    int ValueIncreaseAmount = 1;
    float HitScalePower = 1.15f;
    engine::Ref<UI::GateUI> GateUI;
    engine::Ref<engine::SceneObject> GreenGate;
    engine::Ref<engine::SceneObject> RedGate;
    engine::Ref<IncrementalGate> NearIncrementalGate;
    engine::Color PositiveParticleColor = engine::kGreen;
    engine::Color NegativeParticleColor = engine::kRed;
    bool IsCollected = false;
    float CurrentValue = 0.0f;

    bool IsPositive() const { return CurrentValue > 0.0f; }

    /// Shows the look that goes with the sign of the value.
    virtual void UpdateGates();
    void CollectGate();
    void HideAnimation();
    void CollectAnimation();
    void Disappear();

protected:
    void HandleValidated() override;
    void HandleStarted() override;
    void HandleTriggerEntered(engine::Collider& other) override;

private:
    void TakeHit(Player::ShootingSystem::Bullet& bullet);
    void LetThrough(Player::PlayerAnimationController& character);
    void DisableCollider();
};

}  // namespace Korvane::Pellora::Core::Gate
