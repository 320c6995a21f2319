#pragma once

#include "engine/math/color.h"
#include "engine/render/enrolled.h"

namespace engine {

enum class LightKind { Sun, Point };

/// The sun, which shines along its forward axis, or a lamp. A frame has one sun.
class Light : public Enrolled<Light> {
public:
    static void Describe(TypeBuilder<Light>& type);

    LightKind Kind = LightKind::Sun;
    engine::Color Color{1.0f, 0.92f, 0.62f};
    float Intensity = 0.4f;
    /// How far a lamp reaches.
    float Range = 10.0f;
    /// How far from the camera the sun casts shadows. Less is sharper and faster; 0 is none.
    float ShadowDistance = 36.0f;
};

}  // namespace engine
