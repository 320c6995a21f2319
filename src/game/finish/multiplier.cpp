/*
 * Tracks which bonus plates the player touches and flashes the last one after a win. The plates
 * share one per-launch reference to the latest plate, and each new one continues the count from
 * it.
 */
#include "game/finish/multiplier.h"

#include <fmt/core.h>

#include "engine/base/launch.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "game/locator/singleton.h"
#include "game/ui/ui_manager.h"

namespace Korvane::Pellora::Core::Finish {

namespace Tweens = engine::Tweens;

namespace {

// A type of its own, so that `PerLaunch` has a slot for this purpose alone.
struct LastPlate : engine::Ref<Multiplier> {};

}  // namespace

void Multiplier::Describe(engine::TypeBuilder<Multiplier>& type) {
    type.Field("MultiplierValue", &Multiplier::MultiplierValue)
        .Field("Text", &Multiplier::Text)
        .Field("MeshRenderer", &Multiplier::MeshRenderer);
}

engine::Ref<Multiplier> Multiplier::LastAchievedMultiplier() {
    return engine::PerLaunch<LastPlate>();
}

void Multiplier::HandleValidated() {
    Text->SetText(fmt::format("X{}", MultiplierValue));
}

void Multiplier::HandleCreated() {
    Singleton::Instance()->UIManager()->AdoptLabel(Text->GetTransform());
}

void Multiplier::HandleTriggerEntered(engine::Collider& other) {
    if (other.GetSceneObject().HasTag("Player")) {
        // Keeps a plate from being counted twice.
        GetComponent<engine::Collider>()->SetEnabled(false);
        const auto last = LastAchievedMultiplier();
        // The first plate gets 1, the second 0 + 1 + 1 = 2, the third 3. The shared reference must
        // be read before it is replaced below.
        CollectedCountOnFinish =
            last ? CollectedCountOnFinish + last->CollectedCountOnFinish + 1 : 1;
        engine::PerLaunch<LastPlate>() = {this};
    }
}

void Multiplier::OnGameOverEvent(bool status) {
    if (status && LastAchievedMultiplier() == this) {
        engine::Material& material = *MeshRenderer->InstanceMaterial();
        // `material.Color` is read while the sequence is being built, before the tint to white has
        // run, so the last step fades back to the plate's own colour.
        Tweens::Sequence()
            .Append(Tweens::Tint(material, engine::kWhite, 0.25f).WithEase(engine::Ease::OutQuart))
            .AppendInterval(2.0f)
            .Append(Tweens::Tint(material, material.Color, 2.0f).WithEase(engine::Ease::OutSine));
    }
}

}  // namespace Korvane::Pellora::Core::Finish
