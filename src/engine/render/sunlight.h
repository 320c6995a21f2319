#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace engine {

/// The sun of one frame, with its shadow map fitted around what the camera sees nearby.
struct Sunlight {
    static constexpr int kShadowMapSize = 1536;

    /// No light and no shadows.
    Sunlight() = default;
    Sunlight(const Light& sun, const Camera& camera);

    /// Whether the shadow of a thing within `bounds` can fall where the view shows shadows.
    bool MayShade(const Bounds& bounds, const View& view) const;

    Vec3 Direction = -kUp;
    /// With the intensity multiplied in.
    engine::Color Color = kBlack;
    float ShadowDistance = 0.0f;
    Mat4 WorldToShadowClip{1.0f};
    /// The longer side of one texel of the map, in the world.
    float ShadowTexel = 0.0f;
};

}  // namespace engine
