/*
 * Defines the view that frames are drawn through and maps points between the world and the screen.
 * WorldToClip combines the camera's pose with its projection, and WorldToScreenPoint builds on it.
 * ScreenPointToRay goes the other way by means of EdgeSlopes, without inverting the matrix.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/errors.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("FieldOfView", &Camera::FieldOfView)
        .Field("NearPlane", &Camera::NearPlane)
        .Field("FarPlane", &Camera::FarPlane);
}

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = AllEnabled();
    const auto tagged = std::ranges::find_if(cameras, [](const Camera* camera) {
        return camera->GetSceneObject().HasTag("MainCamera");
    });
    if (tagged != cameras.end()) {
        return *tagged;
    }
    return cameras.empty() ? nullptr : cameras.front();
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    const Vec4 clip = WorldToClip() * Vec4(point, 1.0f);
    // A w of 0 has no projection, so such a point lands in the middle of the screen instead of
    // dividing by zero.
    const Vec2 centered = clip.w == 0.0f ? Vec2(0.0f) : Vec2(clip) / clip.w;
    return {(centered + 1.0f) * 0.5f * Screen::kSize, clip.w};
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    const Vec2 slope = (point * 2.0f / Screen::kSize - 1.0f) * EdgeSlopes();
    const Vec3 through = GetTransform().Rotation() * Vec3(slope, 1.0f);
    // The unnormalized vector advances exactly 1 along the forward axis, so scaling it by
    // NearPlane ends on the near plane even towards the corners.
    return {GetTransform().Position() + through * NearPlane, glm::normalize(through)};
}

Vec2 Camera::EdgeSlopes() const {
    return Screen::kSize / Screen::kHeight * std::tan(glm::radians(FieldOfView) / 2);
}

Mat4 Camera::WorldToClip() const {
    const Transform& transform = GetTransform();
    const Mat4 projection = glm::perspective(glm::radians(FieldOfView),
                                             Screen::kWidth / Screen::kHeight, NearPlane, FarPlane);
    // The conjugate of a unit rotation is its inverse. A point is first moved by the negated
    // position, then rotated, then projected.
    return glm::translate(projection * glm::mat4_cast(glm::conjugate(transform.Rotation())),
                          -transform.Position());
}

void Camera::HandleValidated() {
    // At 0 the projection would divide by the tangent of 0, and at 180 the tangent has no bound.
    if (FieldOfView <= 0.0f || FieldOfView >= 180.0f) {
        throw ArgumentError("FieldOfView must be between 0 and 180.");
    }
    if (NearPlane <= 0.0f || NearPlane >= FarPlane) {
        throw ArgumentError("NearPlane must be between 0 and FarPlane.");
    }
}

}  // namespace engine
