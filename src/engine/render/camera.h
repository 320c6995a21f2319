#pragma once

#include "engine/math/geometry.h"
#include "engine/render/enrolled.h"

namespace engine {

/// Looks along its forward axis. Screen points are those of `Screen`.
class Camera : public Enrolled<Camera> {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The camera that frames are drawn through: an enabled one tagged "MainCamera", or else any
    /// enabled one. Empty when there is none.
    static Ref<Camera> Main();

    /// From the bottom of the screen to its top.
    float FieldOfView = 60.0f;
    float NearPlane = 0.3f;
    float FarPlane = 200.0f;

    /// z is the distance in front of the camera: negative for a point behind it.
    Vec3 WorldToScreenPoint(const Vec3& point) const;

    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;

    /// How far the right and the top edge of the screen are from its middle, at a distance of 1.
    Vec2 EdgeSlopes() const;

    Mat4 WorldToClip() const;

protected:
    void HandleValidated() override;
};

}  // namespace engine
