/*
 * Lets a person try out a fire by hand: one component lights and cools it with the pointer, the
 * other logs the damage at its own place. Both work from HandleFrame and leave the fire itself to
 * a KorFireCreator, which they look up when none was set.
 */
#include "simulation/fire/kor_fire_testers.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Korvane::Engine::Systems::FireSystem::Test {

namespace {

constexpr float kReach = 100.0f;
constexpr float kCooling = 50.0f;

std::optional<engine::RaycastHit> ControlClick(engine::PointerButton button) {
    if (!engine::Input::WasPressed(button) || !engine::Input::IsHeld(engine::Key::LeftControl)) {
        return std::nullopt;
    }
    return engine::Physics::Raycast(
        engine::Camera::Main()->ScreenPointToRay(engine::Input::PointerPosition()), kReach);
}

}  // namespace

void KorFireCreatorTester::Describe(engine::TypeBuilder<KorFireCreatorTester>& type) {
    type.Field("isEnabled", &KorFireCreatorTester::IsEnabled)
        .Field("target", &KorFireCreatorTester::target_);
}

// The fallback is looked up on each call and not stored, so target_ stays empty until it is set.
engine::Ref<KorFireCreator> KorFireCreatorTester::Target() const {
    return target_ ? target_ : GetComponent<KorFireCreator>();
}

void KorFireCreatorTester::HandleFrame() {
    if (!IsEnabled) {
        return;
    }
    if (const auto hit = ControlClick(engine::PointerButton::Primary)) {
        Target()->StartFireAtWorldPosition(hit->Point, 1);
    }
    // Tested apart from the primary button, so one frame can both light and cool.
    if (const auto hit = ControlClick(engine::PointerButton::Secondary)) {
        Target()->CoolWorldPosition(hit->Point, kCooling);
    }
}

void KorFireDamageTester::Describe(engine::TypeBuilder<KorFireDamageTester>& type) {
    type.Field("fireCreator", &KorFireDamageTester::fireCreator_);
}

engine::Ref<KorFireCreator> KorFireDamageTester::FireCreator() {
    if (!fireCreator_) {
        // A creator that is found is kept, so the scene is searched again only while there is
        // none.
        fireCreator_ = engine::SceneObject::FindFirst<KorFireCreator>();
    }
    return fireCreator_;
}

void KorFireDamageTester::HandleFrame() {
    if (const float damage = FireCreator()->GetDamage(GetTransform().Position()); damage > 0.0f) {
        engine::Log::Info(fmt::format("Damage: {}", damage), this);
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem::Test
