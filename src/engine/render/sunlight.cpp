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

/// z runs along the light, and the other axes are sheared to lie along the world's x and z. The map
/// then fits closely around a view down a track, and edges along and across it cast no staircase.
glm::mat3 SunSpace(const Vec3& direction) {
    const Vec3 up = std::abs(direction.z) < 0.99f ? kForward : kUp;
    const glm::mat3 turn = glm::mat3_cast(glm::conjugate(LookRotation(direction, up)));
    const Vec3 across = turn * kRight;
    glm::mat3 shear(1.0f);
    shear[0].y = std::abs(across.y) < std::abs(across.x) ? -across.y / across.x : 0.0f;
    return shear * turn;
}

}  // namespace

Sunlight::Sunlight(const Light& sun, const Camera& camera)
    : Direction(sun.GetTransform().Forward()),
      Color(sun.Color * sun.Intensity),
      ShadowDistance(std::max(sun.ShadowDistance, 0.0f)) {
    if (ShadowDistance == 0.0f) {
        return;
    }
    const glm::mat3 toSunSpace = SunSpace(Direction);
    const glm::mat3 cameraToSunSpace =
        toSunSpace * glm::mat3_cast(camera.GetTransform().Rotation());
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
                        Mat4(toSunSpace);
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
