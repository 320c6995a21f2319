#include "engine/render/sunlight.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/transform.h"

namespace engine {

namespace {

/// How far towards the sun from the view a thing still casts a shadow into it.
constexpr float kCasterReach = 30.0f;

/// The map's extent changes only by whole steps, and it moves only by whole texels: otherwise the
/// edges of shadows would crawl as the camera moves.
constexpr float kExtentStep = 4.0f;

}  // namespace

Sunlight::Sunlight(const Light& sun, const Camera& camera)
    : Direction(sun.GetTransform().Forward()),
      Color(sun.Color * sun.Intensity),
      ShadowDistance(std::max(sun.ShadowDistance, 0.0f)) {
    if (ShadowDistance == 0.0f) {
        return;
    }
    // Lined up with the world, the map fits closely around a view down a track.
    const Vec3 up = std::abs(Direction.z) < 0.99f ? kForward : kUp;
    const Quat toSunSpace = glm::conjugate(LookRotation(Direction, up));
    const Quat cameraToSunSpace = toSunSpace * camera.GetTransform().Rotation();
    const Vec3 eye = toSunSpace * camera.GetTransform().Position();

    Bounds box;
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {-1.0f, 0.0f, 1.0f}) {
            const Vec3 ray = glm::normalize(Vec3(Vec2(x, y) * camera.EdgeSlopes(), 1.0f));
            box.Encapsulate(cameraToSunSpace * ray * ShadowDistance);
        }
    }

    const Vec2 extent = glm::ceil(Vec2(box.Size()) / kExtentStep + 0.25f) * kExtentStep;
    const Vec2 texel = extent / static_cast<float>(kShadowMapSize);
    const Vec2 min = glm::floor((Vec2(eye + box.Center()) - extent * 0.5f) / texel) * texel;
    const Vec2 max = min + extent;
    WorldToShadowClip = glm::ortho(min.x, max.x, min.y, max.y, eye.z + box.Min.z - kCasterReach,
                                   eye.z + box.Max.z + kExtentStep) *
                        glm::mat4_cast(toSunSpace);
    ShadowTexel = std::max(texel.x, texel.y);
}

bool Sunlight::MayShade(const Bounds& bounds, const View& view) const {
    const Vec3 sweep = Direction * kCasterReach;
    const Vec3 toEye = view.Position - bounds.Center();
    const Vec3 nearest = Direction * std::clamp(glm::dot(toEye, Direction), 0.0f, kCasterReach);
    return ShadowDistance > 0.0f &&
           glm::distance(nearest, toEye) < ShadowDistance + glm::length(bounds.Size()) / 2 &&
           view.Volume.Touches(bounds, sweep);
}

}  // namespace engine
