#pragma once

#include "engine/scene/transform.h"

namespace engine {

class Body;

/// Some of the world's axes. In data: their letters, such as "XZ".
struct Axes {
    bool X = false;
    bool Y = false;
    bool Z = false;

    void ReadFrom(const JsonReader& json);

    bool operator==(const Axes&) const = default;
};

inline constexpr Axes kAllAxes{true, true, true};

/// Puts an object under the laws of motion, with the colliders on it and below it. Setting its
/// transform places it there and meets nothing on the way. Deactivating it brings it to rest.
class Rigidbody : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    /// Above 0.
    float Mass = 1.0f;
    bool UseGravity = true;
    /// Moved only by its transform; its colliders still make trigger contacts.
    bool IsKinematic = false;
    Axes FreezePosition;
    Axes FreezeRotation;

    Vec3 Velocity{0.0f};
    /// About the world's axes, in degrees a second.
    Vec3 AngularVelocity{0.0f};

    Vec3 Position() const { return GetTransform().Position(); }

    void AddImpulse(const Vec3& impulse) { Velocity += impulse / Mass; }
    void AddVelocityChange(const Vec3& change) { Velocity += change; }

protected:
    void HandleValidated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

private:
    friend class PhysicsWorld;

    Body* body_ = nullptr;
};

}  // namespace engine
