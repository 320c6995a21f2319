/*
 * Reads and checks the settings of a rigidbody, and keeps it in the physics world while it is
 * enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/base/errors.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Axes::ReadFrom(const JsonReader& json) {
    const std::string& letters = json.Text();
    // Order and repeats do not matter: "ZXX" gives X and Z. An empty text passes and gives no
    // axes.
    if (letters.find_first_not_of("XYZ") != std::string::npos) {
        json.FailExpecting("some of the letters X, Y and Z");
    }
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    *this = {has('X'), has('Y'), has('Z')};
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("Mass", &Rigidbody::Mass)
        .Field("UseGravity", &Rigidbody::UseGravity)
        .Field("IsKinematic", &Rigidbody::IsKinematic)
        .Field("FreezePosition", &Rigidbody::FreezePosition)
        .Field("FreezeRotation", &Rigidbody::FreezeRotation);
}

void Rigidbody::HandleValidated() {
    // AddImpulse divides by the mass, so zero cannot be allowed.
    if (Mass <= 0.0f) {
        throw ArgumentError("Mass must be above 0.");
    }
}

void Rigidbody::HandleEnabled() {
    PhysicsWorld::Current().Add(*this);
}

void Rigidbody::HandleDisabled() {
    PhysicsWorld::Current().Remove(*this);
    // The component outlives its body, so without this it would resume its old motion when enabled
    // again.
    Velocity = Vec3(0.0f);
    AngularVelocity = Vec3(0.0f);
}

}  // namespace engine
