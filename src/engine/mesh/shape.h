#pragma once

#include <optional>

#include "engine/mesh/mesh.h"

namespace engine {

enum class ShapeKind { Box, Sphere, Cylinder, Tube, Cone, Capsule, Torus, Quad };

/// How light falls across edges: as the shape has them, as if all were worn round, or facet by
/// facet.
enum class ShapeShading { Crisp, Soft, Flat };

/// A short description of a simple solid, which fills a box of `Size` about its origin. Round ones
/// stand along y, and a quad faces towards -z.
struct Shape {
    static void Describe(TypeBuilder<Shape>& type);

    ShapeKind Kind = ShapeKind::Box;
    Vec3 Size{1.0f};
    /// Rounds the edges of a box, a cylinder or a tube.
    float Radius = 0.0f;
    /// The steps around a round shape.
    int Segments = 12;
    /// The steps in each quarter turn of its profile, or of a rounded edge.
    std::optional<int> Rings;
    /// The width of a tube's hole, and of a cone's tip, as a share of the whole.
    float Hole = 0.5f;
    float Tip = 0.0f;
    /// Whether a cylinder, a tube or a cone is closed below.
    bool Bottom = true;
    ShapeShading Shading = ShapeShading::Crisp;

    Vec3 Position{0.0f};
    Quat Rotation = kNoRotation;
    Vec3 Scale{1.0f};
    engine::Color Color;

    /// Adds the triangles to `mesh`, which holds nothing but other shapes. Throws `ArgumentError`
    /// for a value out of range.
    void AppendTo(MeshData& mesh) const;
};

}  // namespace engine
