/*
 * Records gizmos while a pass is running. `Collect` opens the pass, has the current world send for
 * gizmos, and returns what was added meanwhile. The drawing functions just build a `Gizmo` and
 * leave it to `Add` to check for a running pass.
 */
#include "engine/render/gizmos.h"

#include <utility>

#include "engine/base/launch.h"
#include "engine/scene/world.h"

namespace engine::Gizmos {

namespace {

struct Pass {
    bool IsRunning = false;
    engine::Color Color;
    std::vector<Gizmo> Drawn;
};

void Add(Gizmo gizmo) {
    if (auto& pass = PerLaunch<Pass>(); pass.IsRunning) {
        pass.Drawn.push_back(std::move(gizmo));
    }
}

Gizmo At(GizmoKind kind, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
    return {.Kind = kind, .Color = PerLaunch<Pass>().Color, .Position = position, .Size = size};
}

}  // namespace

// Texts bring their own colour and ignore this one.
void SetColor(const Color& color) {
    PerLaunch<Pass>().Color = color;
}

void DrawLine(const Vec3& from, const Vec3& to) {
    Gizmo gizmo = At(GizmoKind::Line, from);
    gizmo.End = to;
    Add(std::move(gizmo));
}

// The size holds the diameter, so a radius of 1.5 becomes a size of 3.
void DrawSphere(const Vec3& center, float radius) {
    Add(At(GizmoKind::Sphere, center, Vec3(2 * radius)));
}

void DrawWireSphere(const Vec3& center, float radius) {
    Add(At(GizmoKind::WireSphere, center, Vec3(2 * radius)));
}

void DrawBox(const Vec3& center, const Vec3& size) {
    Add(At(GizmoKind::Box, center, size));
}

void DrawWireBox(const Vec3& center, const Vec3& size) {
    Add(At(GizmoKind::WireBox, center, size));
}

void DrawMesh(Ref<Mesh> mesh, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Gizmo gizmo = At(GizmoKind::Mesh, position, scale);
    gizmo.Rotation = rotation;
    gizmo.Mesh = mesh;
    Add(std::move(gizmo));
}

void DrawText(std::string text, const Vec3& position, const Color& color, int fontSize,
              float yOffset) {
    Add({.Kind = GizmoKind::Text,
         .Color = color,
         .Position = position,
         .Text = std::move(text),
         .FontSize = fontSize,
         .YOffset = yOffset});
}

std::vector<Gizmo> Collect(bool allSelected) {
    auto& pass = PerLaunch<Pass>();
    // Starts with an empty list and the default colour, so no colour set earlier carries over.
    pass = {.IsRunning = true};
    World::Current().SendDrawGizmos(allSelected);
    // Putting an empty pass in place takes the list and ends the pass in one step.
    return std::exchange(pass, {}).Drawn;
}

}  // namespace engine::Gizmos
