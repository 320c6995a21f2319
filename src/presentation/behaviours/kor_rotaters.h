#pragma once

#include "engine/base/time.h"
#include "engine/scene/transform.h"

namespace Korvane::Engine {

/// Turns its object by a fixed angle every frame, whatever the time scale.
class KorContinuousRotater : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorContinuousRotater>& type) {
        type.Field("angle", &KorContinuousRotater::Angle)
            .Field("axis", &KorContinuousRotater::Axis);
    }

    float Angle = 5.0f;
    /// In the object's own space.
    engine::Vec3 Axis = engine::kForward;

private:
    void HandleFrame() override { GetTransform().Rotate(Axis, Angle); }
};

/// Turns a projected blob of light about the direction in which it shines.
class KorContinuousBlobLightProjector : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorContinuousBlobLightProjector>& type) {
        type.Field("speed", &KorContinuousBlobLightProjector::Speed);
    }

    /// In degrees a second.
    float Speed = 10.0f;

private:
    void HandleFrame() override {
        GetTransform().Rotate(engine::kForward, Speed * engine::Time::DeltaTime());
    }
};

}  // namespace Korvane::Engine
