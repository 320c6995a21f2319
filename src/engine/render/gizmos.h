#pragma once

#include <string>
#include <vector>

#include "engine/mesh/mesh.h"

namespace engine {

enum class GizmoKind { Line, Sphere, WireSphere, Box, WireBox, Mesh, Text };

/// One thing that a component drew for debugging.
struct Gizmo {
    GizmoKind Kind = GizmoKind::Line;
    engine::Color Color;
    /// The centre, or where a line begins.
    Vec3 Position{0.0f};
    /// Where a line ends.
    Vec3 End{0.0f};
    /// The size of a box, the diameter of a sphere or the scale of a mesh.
    Vec3 Size{1.0f};
    Quat Rotation = kNoRotation;
    Ref<engine::Mesh> Mesh;
    std::string Text;
    /// In pixels of the screen. A size of 0 asks for the usual one; the offset moves the text down.
    int FontSize = 0;
    float YOffset = 0.0f;
};

/// Debug drawing, for `HandleDrawGizmos`. At any other time these calls do nothing.
namespace Gizmos {

/// Holds for what is drawn next.
void SetColor(const Color& color);

void DrawLine(const Vec3& from, const Vec3& to);
void DrawSphere(const Vec3& center, float radius);
void DrawWireSphere(const Vec3& center, float radius);
void DrawBox(const Vec3& center, const Vec3& size);
void DrawWireBox(const Vec3& center, const Vec3& size);
void DrawMesh(Ref<Mesh> mesh, const Vec3& position, const Quat& rotation, const Vec3& scale);
void DrawText(std::string text, const Vec3& position, const Color& color, int fontSize = 0,
              float yOffset = 0.0f);

/// Asks every component for its gizmos. It needs no graphics.
std::vector<Gizmo> Collect(bool allSelected);

}  // namespace Gizmos

}  // namespace engine
