/*
 * Places its object each frame at the screen position of a world point, the target's position plus
 * an offset.
 */
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace Korvane::HyperCasual::UserInterface {

/// Keeps something on a screen canvas over a point of the world.
class TavTargetFollower : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TavTargetFollower>& type) {
        type.Field("target", &TavTargetFollower::Target)
            .Field("offset", &TavTargetFollower::Offset);
    }

    engine::Ref<engine::Transform> Target;
    engine::Vec3 Offset{0.0f};

private:
    void HandleFrame() override {
        if (const auto camera = engine::Camera::Main(); camera && Target) {
            // The offset is added before the projection, so it is in world units, not pixels.
            // Without a main camera or a target the object stays where it was.
            GetTransform().SetPosition(camera->WorldToScreenPoint(Target->Position() + Offset));
        }
    }
};

}  // namespace Korvane::HyperCasual::UserInterface
