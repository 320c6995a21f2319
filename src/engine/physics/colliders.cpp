/*
 * Turns the fields of each kind of collider into a `ColliderShape` at the object's world scale.
 * Setters store the value and invalidate the proxy; the scale is read afresh whenever a shape is
 * asked for.
 */
#include "engine/physics/colliders.h"

#include <algorithm>

namespace engine {

void PrimitiveCollider::Describe(TypeBuilder<PrimitiveCollider>& type) {
    type.Base<Collider>().Field("Center", &PrimitiveCollider::center_);
}

void PrimitiveCollider::SetCenter(const Vec3& center) {
    center_ = center;
    Invalidate();
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Base<PrimitiveCollider>().Field("Size", &BoxCollider::size_);
}

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    Invalidate();
}

ColliderShape BoxCollider::Shape() const {
    const Vec3 scale = GetTransform().WorldScale();
    // A mirrored object has a negative scale, which may move the centre across but must not make
    // the half sizes negative: size 1 at scale -2 gives 1.
    return {ColliderShape::Form::Box, Center() * scale, glm::abs(size_ * scale) * 0.5f};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<PrimitiveCollider>().Field("Radius", &SphereCollider::radius_);
}

ColliderShape SphereCollider::Shape() const {
    const Vec3 scale = GetTransform().WorldScale();
    const Vec3 radii = glm::abs(scale * radius_);
    // Radius 0.5 at scale (1, 3, 2) becomes 1.5 on every axis.
    return {ColliderShape::Form::Sphere, Center() * scale,
            Vec3(std::max({radii.x, radii.y, radii.z}))};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<PrimitiveCollider>()
        .Field("Radius", &CapsuleCollider::radius_)
        .Field("Height", &CapsuleCollider::height_);
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Invalidate();
}

ColliderShape CapsuleCollider::Shape() const {
    const Vec3 scale = GetTransform().WorldScale();
    const Vec3 extents = glm::abs(scale * Vec3(radius_, height_ * 0.5f, radius_));
    const float radius = std::max(extents.x, extents.z);
    // The half height never falls below the radius, so a short capsule turns into a sphere: with
    // radius 0.5 and height 0.6, 0.3 is raised to 0.5.
    return {ColliderShape::Form::Capsule, Center() * scale,
            Vec3(radius, std::max(extents.y, radius), radius)};
}

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type) {
    type.Base<Collider>().Field("Mesh", &MeshCollider::mesh_);
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    mesh_ = mesh;
    Invalidate();
}

ColliderShape MeshCollider::Shape() const {
    if (!mesh_ || mesh_->Triangles().empty()) {
        // The default shape has zero extents, for which the proxy makes no Bullet shape.
        return {};
    }
    // The version takes part in comparing shapes, so a mesh edited in place no longer equals the
    // shape built from it. The scale keeps its sign, which mirrors the vertices.
    return {ColliderShape::Form::Mesh, Vec3(0.0f), GetTransform().WorldScale(), mesh_,
            mesh_->Version()};
}

}  // namespace engine
