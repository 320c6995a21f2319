/*
 * Turns a gizmo into triangles or a mesh in a draw list. Lines become thin strips that face the
 * camera, and wire shapes are built from such lines. Solids are meshes placed by the gizmo's
 * position, rotation and size, and tinted with its colour.
 */
#include "engine/render/gizmo_drawing.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/launch.h"
#include "engine/mesh/shape.h"

namespace engine {

namespace {

constexpr int kQueue = 4000;
constexpr int kCircleSteps = 32;
/// Half the width of a line, at a distance of 1.
constexpr float kLineSpread = 0.0012f;

// Kept once per launch, because the draw list needs meshes and materials to outlast the frame. One
// material serves all solids, as the colour comes from the tint.
struct Solids {
    Solids() {
        Box.SetData(DataOf({}));
        Sphere.SetData(DataOf({.Kind = ShapeKind::Sphere}));
        Paint.IsTransparent = true;
        Paint.RenderQueue = kQueue;
        Paint.Emission = 0.5f;
    }

    static MeshData DataOf(const Shape& shape) {
        MeshData data;
        shape.AppendTo(data);
        return data;
    }

    Mesh Box;
    Mesh Sphere;
    Material Paint;
};

void AddLine(const Vec3& from, const Vec3& to, const Color& color, DrawList& list) {
    const View& view = list.GetView();
    // At right angles to both the line and the sight to its start, which turns the strip's flat
    // side to the camera.
    const Vec3 side = Normalized(glm::cross(Normalized(to - from), from - view.Position));
    // A width in step with the depth is the same on the screen all along the line.
    const auto sideAt = [&](const Vec3& point) {
        // The dot product is the depth along the view: at a depth of 10, half the width is 10 *
        // 0.0012 = 0.012.
        return side * glm::dot(point - view.Position, view.Forward) * kLineSpread;
    };
    const std::array colors{color, color, color};
    list.AddTriangle({from - sideAt(from), from + sideAt(from), to + sideAt(to)}, colors, kQueue);
    list.AddTriangle({from - sideAt(from), to + sideAt(to), to - sideAt(to)}, colors, kQueue);
}

/// Calls `draw` for each axis, with the gizmo's half size along that axis and the other two.
void ForEachAxis(const Gizmo& gizmo, const auto& draw) {
    // Multiplying by an axis keeps one component of the half size. A size of (2, 4, 6) gives
    // vectors of length 1, 2 and 3 in the first call.
    const Vec3 half = gizmo.Size * 0.5f;
    draw(kRight * half, kUp * half, kForward * half);
    draw(kUp * half, kForward * half, kRight * half);
    draw(kForward * half, kRight * half, kUp * half);
}

// Keeps to the world's axes, as the gizmo's rotation is not applied.
void AddWireBox(const Gizmo& gizmo, DrawList& list) {
    ForEachAxis(gizmo, [&](const Vec3& along, const Vec3& u, const Vec3& v) {
        // Four parallel edges for each of three axes make the twelve edges of the box.
        for (const Vec3& offset : {u + v, u - v, v - u, -u - v}) {
            const Vec3 middle = gizmo.Position + offset;
            AddLine(middle - along, middle + along, gizmo.Color, list);
        }
    });
}

void AddWireSphere(const Gizmo& gizmo, DrawList& list) {
    ForEachAxis(gizmo, [&](const Vec3& /*along*/, const Vec3& u, const Vec3& v) {
        // Steps are 360 / 32 = 11.25 degrees apart, and step 32 falls on step 0 again, which
        // closes the circle.
        const auto pointAt = [&](int step) {
            const float angle = 2 * kPi * static_cast<float>(step) / kCircleSteps;
            return gizmo.Position + u * std::cos(angle) + v * std::sin(angle);
        };
        for (int step = 0; step < kCircleSteps; ++step) {
            AddLine(pointAt(step), pointAt(step + 1), gizmo.Color, list);
        }
    });
}

void AddSolid(const Gizmo& gizmo, const Mesh* mesh, DrawList& list) {
    // A mesh gizmo may come without a mesh, and then adds nothing.
    if (mesh) {
        const Mat4 pose =
            glm::translate(Mat4(1.0f), gizmo.Position) * glm::mat4_cast(gizmo.Rotation);
        // The scale acts first, along the mesh's own axes, then the rotation, then the move.
        list.AddMesh(*mesh, PerLaunch<Solids>().Paint, glm::scale(pose, gizmo.Size), gizmo.Color);
    }
}

}  // namespace

void DrawGizmo(const Gizmo& gizmo, DrawList& list) {
    switch (gizmo.Kind) {
        case GizmoKind::Line:
            AddLine(gizmo.Position, gizmo.End, gizmo.Color, list);
            break;
        case GizmoKind::Sphere:
            AddSolid(gizmo, &PerLaunch<Solids>().Sphere, list);
            break;
        case GizmoKind::WireSphere:
            AddWireSphere(gizmo, list);
            break;
        case GizmoKind::Box:
            AddSolid(gizmo, &PerLaunch<Solids>().Box, list);
            break;
        case GizmoKind::WireBox:
            AddWireBox(gizmo, list);
            break;
        case GizmoKind::Mesh:
            AddSolid(gizmo, gizmo.Mesh.Get(), list);
            break;
        case GizmoKind::Text:
            break;
    }
}

}  // namespace engine
