/*
 * Turns the scene's standing colliders into world-space triangles. CollectStaticSolids filters the
 * colliders, and for each one left Triangulate builds a mesh in the object's own axes, which is
 * then rotated and moved into the world. AreaOf adds the area number, or nothing where walking is
 * ruled out; such a solid is still returned.
 */
#include "engine/navigation/static_geometry.h"

#include "engine/mesh/shape.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

/// In the axes of the collider's object, at its scale.
MeshData Triangulate(const ColliderShape& shape) {
    MeshData mesh;
    if (shape.Source) {
        mesh = shape.Source->Data();
        for (Vec3& vertex : mesh.Vertices) {
            vertex *= shape.Extents;
        }
        // A mirror image would have its floors face down.
        if (shape.Extents.x * shape.Extents.y * shape.Extents.z < 0.0f) {
            // Reversing the whole index list also turns each triangle round: 0 1 2, 3 4 5 becomes
            // 5 4 3, 2 1 0.
            std::ranges::reverse(mesh.Triangles);
        }
    } else if (shape.Extents != Vec3(0.0f)) {
        constexpr float kThinnest = 1e-3f;
        Shape solid;
        solid.Kind = shape.Kind == ColliderShape::Form::Box ? ShapeKind::Box : ShapeKind::Capsule;
        // Extents are half sizes here, hence the doubling. A side of zero becomes 0.001 thick, so
        // a flat box still has volume.
        solid.Size = glm::max(shape.Extents * 2.0f, kThinnest);
        solid.Position = shape.Offset;
        solid.AppendTo(mesh);
    }
    return mesh;
}

std::optional<int> AreaOf(const Collider& collider) {
    const Ref<NavigationArea> area = collider.GetComponentInParent<NavigationArea>();
    if (!area) {
        return 0;
    }
    return area->IsWalkable ? std::optional(area->Area) : std::nullopt;
}

}  // namespace

std::vector<StaticSolid> CollectStaticSolids(LayerMask layers) {
    std::vector<StaticSolid> solids;
    for (const Ref<Collider>& collider : SceneObject::FindAll<Collider>()) {
        if (!collider->Enabled() || collider->IsTrigger() ||
            !layers.Includes(collider->GetSceneObject().Layer()) ||
            collider->GetComponentInParent<Rigidbody>()) {
            continue;
        }
        const ColliderShape shape = collider->Shape();
        MeshData mesh = Triangulate(shape);
        if (mesh.Triangles.empty()) {
            continue;
        }
        const Transform& transform = collider->GetTransform();
        for (Vec3& vertex : mesh.Vertices) {
            // Scale is left out because Triangulate has already applied it through Extents.
            vertex = transform.Position() + transform.Rotation() * vertex;
        }
        solids.push_back({std::move(mesh.Vertices), std::move(mesh.Triangles),
                          collider->WorldBounds(), !shape.Source, AreaOf(*collider)});
    }
    return solids;
}

}  // namespace engine
