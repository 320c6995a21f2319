/*
 * Handles a gate's two kinds of contact: bullets raise its value, and the character collects it.
 * `CurrentValue` is the value that counts, while `GateUI` holds a copy for display that must be
 * changed along with it. Collecting a gate hides its neighbour as well, and both end in
 * `Disappear`, which switches off the gate and its label.
 */
#include "game/gates/incremental_gate.h"

#include "engine/physics/collider.h"
#include "game/effects/vfx_manager.h"
#include "game/locator/singleton.h"
#include "game/misc/feedback.h"
#include "game/player/player_animation_controller.h"
#include "game/player/player_data_controller.h"
#include "game/shooting/bullet.h"

namespace Korvane::Pellora::Core::Gate {

namespace Tweens = engine::Tweens;
using Player::PlayerAnimationController;
using Player::PlayerDataController;
using Player::ShootingSystem::Bullet;

void IncrementalGate::Describe(engine::TypeBuilder<IncrementalGate>& type) {
    type.Field("GateType", &IncrementalGate::GateType)
        .Field("MaxValue", &IncrementalGate::MaxValue)
        .Field("StartingValue", &IncrementalGate::StartingValue)
        .Field("ValueIncreaseAmount", &IncrementalGate::ValueIncreaseAmount)
        .Field("HitScalePower", &IncrementalGate::HitScalePower)
        .Field("GateUI", &IncrementalGate::GateUI)
        .Field("GreenGate", &IncrementalGate::GreenGate)
        .Field("RedGate", &IncrementalGate::RedGate)
        .Field("NearIncrementalGate", &IncrementalGate::NearIncrementalGate)
        .Field("PositiveParticleColor", &IncrementalGate::PositiveParticleColor)
        .Field("NegativeParticleColor", &IncrementalGate::NegativeParticleColor);
}

void IncrementalGate::HandleValidated() {
    // Set first, because `UpdateGates` goes by the sign of `CurrentValue` and the label texts
    // below are refreshed from `GateUI`.
    CurrentValue = GateUI->Value = static_cast<float>(StartingValue);
    UpdateGates();
    if (!GateUI->IncrementalGate) {
        GateUI->IncrementalGate = this;
    }
    GateUI->UpdateGateNameText();
    GateUI->UpdateValueText();
}

void IncrementalGate::HandleStarted() {
    CurrentValue = static_cast<float>(StartingValue);
}

void IncrementalGate::UpdateGates() {
    if (GreenGate && RedGate) {
        // Zero does not count as positive, so a gate at 0 shows the red look.
        GreenGate->SetActive(IsPositive());
        RedGate->SetActive(!IsPositive());
    }
}

void IncrementalGate::HandleTriggerEntered(engine::Collider& other) {
    // A collected gate keeps its collider while it shrinks, so further contacts have to be turned
    // away here.
    if (IsCollected) {
        return;
    }
    if (const auto bullet = other.GetComponent<Bullet>()) {
        // The limit is checked before the hit, not after: with a `MaxValue` of 10, a gate at 9.5
        // still takes a gain of 2 and ends at 11.5. Bullets that fail the test are not disabled
        // and fly on.
        if (!bullet->IsUsed && CurrentValue < static_cast<float>(MaxValue)) {
            TakeHit(*bullet);
        }
    } else if (const auto character = other.GetComponent<PlayerAnimationController>()) {
        // The other gate of the pair has been taken, so this one gives nothing and stops reacting.
        if (NearIncrementalGate && NearIncrementalGate->IsCollected) {
            DisableCollider();
        } else {
            LetThrough(*character);
        }
    }
}

void IncrementalGate::TakeHit(Bullet& bullet) {
    // A damage of 1.5 and an increase amount of 2 give 3. The look is updated after the addition,
    // as this hit may have turned the value positive.
    const float gain = bullet.Damage * static_cast<float>(ValueIncreaseAmount);
    CurrentValue += gain;
    GateUI->IncreaseValue(gain);
    UpdateGates();
    bullet.Disable();

    Feedback::Punch(GetTransform(), {1.0f, HitScalePower, 1.0f});
    Feedback::ShowHit(bullet);
    Feedback::Play(&Misc::SoundManager::PlayPaintingFillSound, *this);
    Feedback::Vibrate();
}

void IncrementalGate::LetThrough(PlayerAnimationController& character) {
    character.PlayGateAnimation(*this);
    CollectGate();
    Singleton::Instance()->VfxManager()->CreateGateCollectVfx(
        GetTransform().Position() + engine::kUp * 1.2f,
        IsPositive() ? PositiveParticleColor : NegativeParticleColor);
    Feedback::Vibrate();
}

void IncrementalGate::CollectGate() {
    // Only the gate passed is marked. The neighbour is hidden below with its own flag still false,
    // so its disabled collider is what keeps it from being collected.
    IsCollected = true;
    HideAnimation();
    Feedback::Play(&Misc::SoundManager::PlayGateCollectSound, *this);
    if (NearIncrementalGate && !NearIncrementalGate->IsCollected) {
        NearIncrementalGate->DisableCollider();
        NearIncrementalGate->HideAnimation();
    }
    if (GateType == Gate::GateType::Range) {
        // The value is handed over with its sign, so a gate still below zero passes on a negative
        // amount.
        PlayerDataController::IncreaseRange(CurrentValue);
    } else if (GateType == Gate::GateType::FireRate) {
        PlayerDataController::IncreaseFireRate(CurrentValue);
    }
}

void IncrementalGate::HideAnimation() {
    // Finishes tweens still running on the gate, such as the punch of a recent hit, so that they
    // don't compete with the shrinking for its scale.
    Tweens::Complete(GetTransform());
    Tweens::Scale(GetTransform(), 0.0f, 0.25f).OnComplete([this] { Disappear(); });
}

void IncrementalGate::CollectAnimation() {
    // Another way out than `HideAnimation`: the gate flies off instead of shrinking, but ends in
    // the same `Disappear`.
    Feedback::FlyAway(GetTransform(), HitScalePower, 12.0f, 0.12f).OnComplete([this] {
        Disappear();
    });
}

void IncrementalGate::Disappear() {
    GetSceneObject().SetActive(false);
    // The label is switched off separately from the gate's own object.
    GateUI->GetSceneObject().SetActive(false);
}

void IncrementalGate::DisableCollider() {
    GetComponent<engine::Collider>()->SetEnabled(false);
}

}  // namespace Korvane::Pellora::Core::Gate
