#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A collider whose shape is given by a few numbers, around a centre in the object's own space.
class PrimitiveCollider : public Collider {
public:
    static void Describe(TypeBuilder<PrimitiveCollider>& type);

    const Vec3& Center() const { return center_; }
    void SetCenter(const Vec3& center);

private:
    Vec3 center_{0.0f};
};

class BoxCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vec3& Size() const { return size_; }
    void SetSize(const Vec3& size);

    ColliderShape Shape() const override;

private:
    Vec3 size_{1.0f};
};

/// Stays round: the largest of the object's scales counts.
class SphereCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius_; }

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
};

/// Stands along the object's y axis.
class CapsuleCollider : public PrimitiveCollider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius_; }

    /// From tip to tip.
    float Height() const { return height_; }
    void SetHeight(float height);

    ColliderShape Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

/// The triangles of a mesh; as a trigger or as part of a moving body, the hull around them. Without
/// a mesh it touches nothing.
class MeshCollider : public Collider {
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    Ref<Mesh> SharedMesh() const { return mesh_; }
    /// Set it again after changing the mesh.
    void SetSharedMesh(Ref<Mesh> mesh);

    ColliderShape Shape() const override;

private:
    Ref<Mesh> mesh_;
};

}  // namespace engine
