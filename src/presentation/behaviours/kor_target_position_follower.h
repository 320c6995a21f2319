#pragma once

#include "engine/scene/transform.h"

namespace Korvane::Engine {

/// Glides after a target, as a camera does.
class KorTargetPositionFollower : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorTargetPositionFollower>& type);

    engine::Ref<engine::Transform> Target;
    engine::Vec3 Offset{0.0f};

    /// The view from above and behind.
    void ResetCamera();
    /// Pulls back and aside from the present view, and looks flatter.
    void SetCamera();

private:
    void HandleLateFrame() override;

    engine::Vec3 velocity_{0.0f};
};

}  // namespace Korvane::Engine
