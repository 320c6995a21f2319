/*
 * Turns the description of a simple solid into triangles at the end of a mesh's lists.
 * `Shape::AppendTo` checks the values, then fills a `Surface`: round shapes draw half their
 * cross-section as a `Profile` and revolve it about y, while boxes and quads add their faces
 * directly. These steps work about the origin and leave winding and triangles without area alone.
 * `Surface::AppendTo` settles that last: it welds normals, places the vertices, turns each
 * triangle to the front, and copies only the vertices still in use.
 */
#include "engine/mesh/shape.h"

#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/errors.h"

namespace engine {

namespace {

constexpr int kMostSteps = 256;
constexpr float kInsideBrightness = 0.6f;

Vec2 OnCircle(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// `step` of `count` steps through an angle.
float Turn(float degrees, int step, int count) {
    return degrees * static_cast<float>(step) / static_cast<float>(count);
}

/// Collects the triangles of one shape. Corners may come in either order: the normals tell which
/// side is the front.
class Surface {
public:
    int NextVertex() const { return static_cast<int>(data_.Vertices.size()); }

    void AddVertex(const Vec3& position, const Vec3& normal, const Vec2& textureCoordinate,
                   float brightness = 1.0f) {
        data_.Vertices.push_back(position);
        data_.Normals.push_back(normal);
        data_.TextureCoordinates.push_back(textureCoordinate);
        data_.Colors.push_back((kWhite * brightness).WithAlpha(1.0f));
    }

    /// The corners in order around it.
    void AddQuad(int a, int b, int c, int d) {
        data_.Triangles.insert(data_.Triangles.end(), {a, b, c, a, c, d});
    }

    /// Joins the vertices from `first` to the last one, which lie in rows of `columns`.
    void AddGrid(int first, int columns) {
        // Stops before the last row, and skips the last vertex of each row, which has no neighbour
        // to join. Six vertices in rows of 3 give the quads 0, 1, 4, 3 and 1, 2, 5, 4.
        for (int i = first; i + columns < NextVertex(); ++i) {
            if ((i - first + 1) % columns != 0) {
                AddQuad(i, i + 1, i + columns + 1, i + columns);
            }
        }
    }

    // Call it once for a surface: it moves the surface's own vertices, so a second call would
    // place them twice.
    void AppendTo(MeshData& mesh, const Shape& shape) {
        if (shape.Shading == ShapeShading::Soft) {
            data_.Normals = WeldNormals(data_.Vertices, data_.Normals);
        }
        // Scales first, then turns, then moves. This has to come before `FaceForward`, since a
        // mirroring scale turns the winding over.
        Place(
            glm::scale(glm::translate(Mat4(1.0f), shape.Position) * glm::mat4_cast(shape.Rotation),
                       shape.Scale));

        // Where each vertex went in `mesh`, or -1 while it has not been copied. Flat shapes make a
        // new copy for each corner, because triangles that share a vertex need different normals
        // there.
        std::vector<int> copies(data_.Vertices.size(), -1);
        for (std::size_t i = 0; i < data_.Triangles.size(); i += 3) {
            std::array corners{data_.Triangles[i], data_.Triangles[i + 1], data_.Triangles[i + 2]};
            const std::optional<Vec3> front = FaceForward(corners);
            if (!front) {
                continue;
            }
            const bool isFlat = shape.Shading == ShapeShading::Flat;
            for (const int corner : corners) {
                if (isFlat || copies[corner] < 0) {
                    copies[corner] = static_cast<int>(mesh.Vertices.size());
                    mesh.Vertices.push_back(data_.Vertices[corner]);
                    mesh.Normals.push_back(isFlat ? *front : data_.Normals[corner]);
                    mesh.TextureCoordinates.push_back(data_.TextureCoordinates[corner]);
                    mesh.Colors.push_back(shape.Color * data_.Colors[corner]);
                }
                mesh.Triangles.push_back(copies[corner]);
            }
        }
    }

private:
    void Place(const Mat4& matrix) {
        // The inverse transpose keeps normals at right angles to a surface that is stretched
        // unevenly: with a scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0) before it
        // is normalized. `Check` refuses a scale of 0, which has no inverse.
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (std::size_t i = 0; i < data_.Vertices.size(); ++i) {
            data_.Vertices[i] = Vec3(matrix * Vec4(data_.Vertices[i], 1.0f));
            data_.Normals[i] = glm::normalize(forNormals * data_.Normals[i]);
        }
    }

    /// Puts the corners in clockwise order and gives the direction of the front; nothing for a
    /// triangle without area, as at a pole or a sharp edge.
    std::optional<Vec3> FaceForward(std::array<int, 3>& corners) const {
        const auto [a, b, c] = corners;
        const Vec3 face = glm::cross(data_.Vertices[b] - data_.Vertices[a],
                                     data_.Vertices[c] - data_.Vertices[a]);
        if (NearlyEqual(data_.Vertices[a], data_.Vertices[b]) ||
            NearlyEqual(data_.Vertices[b], data_.Vertices[c]) ||
            NearlyEqual(data_.Vertices[c], data_.Vertices[a]) || SquaredLength(face) == 0.0f) {
            return std::nullopt;
        }
        // The summed normals stand for the front. For corners at (0, 0, 0), (1, 0, 0) and (0, 1,
        // 0), `face` is (0, 0, 1); with normals of (0, 0, -1) the dot product is -3, so the last
        // two corners swap and (0, 0, -1) is returned.
        if (glm::dot(face, data_.Normals[a] + data_.Normals[b] + data_.Normals[c]) >= 0.0f) {
            return glm::normalize(face);
        }
        std::swap(corners[1], corners[2]);
        return -glm::normalize(face);
    }

    MeshData data_;
};

/// Half the cross-section of a round shape: x is the distance from its axis.
class Profile {
public:
    void Add(const Vec2& position, const Vec2& normal) { points_.push_back({position, normal}); }

    /// Darkens the wall that faces the axis, as little light would reach it.
    void ShadeInside() {
        // A normal with x = -1 gives 0.6 and one with x = -0.5 gives 0.8, while walls that look
        // outward keep 1.
        for (Point& point : points_) {
            point.Brightness = Lerp(1.0f, kInsideBrightness, Clamp01(-point.Normal.x));
        }
    }

    /// A quarter of an ellipse, anticlockwise from `degrees`. With no radius it is a sharp corner.
    void AddArc(const Vec2& center, const Vec2& radii, float degrees, int steps) {
        // A sharp corner becomes two points at one place, with the normals of the first and the
        // last step, so both sides keep their own shading and nothing is divided by a radius of 0.
        // `steps` must be at least 1, or a sharp corner would loop forever.
        const bool isSharp = radii.x == 0.0f;
        for (int step = 0; step <= steps; step += isSharp ? steps : 1) {
            const Vec2 direction = OnCircle(degrees + Turn(90.0f, step, steps));
            Add(center + radii * direction,
                isSharp ? direction : glm::normalize(direction / radii));
        }
    }

    void Revolve(const Shape& shape, Surface& surface) const {
        // Positions are stretched along z by `depth`, so normals are divided by it. `Place` brings
        // them back to length 1.
        const float depth = shape.Size.z / shape.Size.x;
        for (const auto& [position, normal, brightness] : points_) {
            for (int step = 0; step <= shape.Segments; ++step) {
                // The last step repeats the first angle, as 12 % 12 is 0, so the seam closes
                // without a gap. It still has vertices of its own, because the texture coordinate
                // is 1 there and 0 at the start.
                const Vec2 around = OnCircle(Turn(360.0f, step % shape.Segments, shape.Segments));
                surface.AddVertex(
                    {position.x * around.x, position.y, position.x * around.y * depth},
                    {normal.x * around.x, normal.y, normal.x * around.y / depth},
                    {Turn(1.0f, step, shape.Segments), position.y / shape.Size.y + 0.5f},
                    brightness);
            }
        }
        surface.AddGrid(0, shape.Segments + 1);
    }

private:
    struct Point {
        Vec2 Position;
        Vec2 Normal;
        float Brightness = 1.0f;
    };

    std::vector<Point> points_;
};

Vec2 HalfSection(const Shape& shape) {
    return Vec2(shape.Size) * 0.5f;
}

/// A sphere, or a capsule whose ends are `endHeight` high.
Profile Pill(const Shape& shape, float endHeight) {
    const Vec2 half = HalfSection(shape);
    const int rings = shape.Rings.value_or(std::max(shape.Segments / 4, 1));
    Profile profile;
    // The two arcs form one line from the lower pole to the upper one. A gap between their centres
    // becomes a capsule's straight wall. In a sphere both centres are at 0, and the doubled
    // equator gives only triangles without area.
    profile.AddArc({0, endHeight - half.y}, {half.x, endHeight}, -90.0f, rings);
    profile.AddArc({0, half.y - endHeight}, {half.x, endHeight}, 0.0f, rings);
    return profile;
}

/// A tube, or with no hole a cylinder.
Profile Barrel(const Shape& shape, float hole) {
    const Vec2 half = HalfSection(shape);
    const float inner = half.x * hole;
    // In a tube the inner and the outer edge share the wall, so each may take half of it: a
    // `Size.x` of 1 with a hole of 0.5 leaves a wall of 0.25 and a radius of at most 0.125.
    const float radius = std::min({shape.Radius, half.y, hole > 0 ? (half.x - inner) / 2 : half.x});
    const Vec2 radii(radius);
    const int rings = shape.Rings.value_or(1);
    const float top = half.y - radius;
    const float innerEnd = hole > 0.0f ? inner + radius : 0.0f;

    Profile profile;
    // The outline starts below, climbs the outer wall and turns inwards over the top. A cylinder
    // ends there at the axis; a tube goes on down its inner wall and, with a bottom, returns to
    // its first point.
    if (shape.Bottom) {
        profile.Add({innerEnd, -half.y}, {0, -1});
        profile.AddArc({half.x - radius, -top}, radii, -90.0f, rings);
    } else {
        profile.Add({half.x, -half.y}, {1, 0});
    }
    profile.AddArc({half.x - radius, top}, radii, 0.0f, rings);
    if (hole == 0.0f) {
        profile.Add({0, half.y}, {0, 1});
        return profile;
    }
    profile.AddArc({innerEnd, top}, radii, 90.0f, rings);
    if (shape.Bottom) {
        profile.AddArc({innerEnd, -top}, radii, 180.0f, rings);
    } else {
        profile.Add({inner, -half.y}, {-1, 0});
    }
    profile.ShadeInside();
    return profile;
}

Profile Cone(const Shape& shape) {
    const Vec2 half = HalfSection(shape);
    const float tip = half.x * shape.Tip;
    // At right angles to the side, which goes in by `half.x - tip` while it rises by `Size.y`.
    // With a `Tip` of 1 it is (1, 0), as on a cylinder.
    const Vec2 slope = glm::normalize(Vec2(shape.Size.y, half.x - tip));
    Profile profile;
    if (shape.Bottom) {
        profile.Add({0, -half.y}, {0, -1});
        profile.Add({half.x, -half.y}, {0, -1});
    }
    profile.Add({half.x, -half.y}, slope);
    profile.Add({tip, half.y}, slope);
    profile.Add({tip, half.y}, {0, 1});
    profile.Add({0, half.y}, {0, 1});
    return profile;
}

Profile Torus(const Shape& shape) {
    const Vec2 half = HalfSection(shape);
    // The limit of `half.x / 2` keeps the inside from crossing the axis. At that limit the hole
    // closes to a point.
    const Vec2 radii(std::min(half.y, half.x / 2), half.y);
    const int steps = 4 * shape.Rings.value_or(1);
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = OnCircle(Turn(360.0f, step % steps, steps));
        profile.Add(Vec2(half.x - radii.x, 0) + radii * direction,
                    glm::normalize(direction / radii));
    }
    return profile;
}

void AddFace(const Vec3& center, const Vec3& normal, const Vec3& size, Surface& surface) {
    // The top and bottom faces cannot use `kUp`: it is parallel to their normal and would make
    // `right` zero.
    const Vec3 up = normal.y == 0.0f ? kUp : kForward * normal.y;
    const Vec3 right = glm::cross(normal, up);
    const int first = surface.NextVertex();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec3 offset = right * (corner.x - 0.5f) + up * (corner.y - 0.5f);
        surface.AddVertex(center + offset * size, normal, corner);
    }
    surface.AddGrid(first, 2);
}

/// A sphere, cut in eight and pulled apart to the corners.
void AddRoundedBox(const Shape& shape, Surface& surface) {
    const Vec3 half = shape.Size * 0.5f;
    const float radius = std::min({shape.Radius, half.x, half.y, half.z});
    const int rings = shape.Rings.value_or(1);
    // Each quarter has `rings + 1` columns, because neighbouring quarters repeat the angle they
    // share, and one more column closes the loop. One ring gives 4 rows of 9 vertices.
    const int arc = rings + 1;
    const int columns = 4 * arc + 1;

    for (int row = 0; row < 2 * arc; ++row) {
        // With one ring the rows stand at -90, 0, 0 and 90 degrees. The repeated 0 is pushed apart
        // to the lower and the upper edge, and the grid between them becomes the walls.
        const int level = row / arc;
        const Vec2 lift = OnCircle(Turn(90.0f, row - level, rings) - 90.0f);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / arc;
            const Vec2 around = OnCircle(Turn(90.0f, column - quarter, rings));
            const Vec2 side = glm::sign(OnCircle(Turn(90.0f, quarter, 1) + 45.0f));
            const Vec3 normal(around.x * lift.x, lift.y, around.y * lift.x);
            const Vec3 position =
                Vec3(side.x, level == 0 ? -1 : 1, side.y) * (half - radius) + normal * radius;
            surface.AddVertex(
                position, normal,
                Vec2(position.x, position.z) / Vec2(shape.Size.x, shape.Size.z) + 0.5f);
        }
    }
    surface.AddGrid(0, columns);
    // The first and last rows are not single points but the corners of the flat bottom and top,
    // which the grid leaves open. One vertex from each quarter closes them: with one ring, 0, 2,
    // 4, 6 and 27, 29, 31, 33.
    for (const int pole : {0, (2 * arc - 1) * columns}) {
        surface.AddQuad(pole, pole + arc, pole + 2 * arc, pole + 3 * arc);
    }
}

void AddBox(const Shape& shape, Surface& surface) {
    if (shape.Radius > 0.0f) {
        AddRoundedBox(shape, surface);
        return;
    }
    for (const Vec3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        AddFace(normal * shape.Size * 0.5f, normal, shape.Size, surface);
    }
}

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw ArgumentError(problem);
    }
}

void Check(const Shape& shape) {
    const Vec3& size = shape.Size;
    const int rings = shape.Rings.value_or(1);
    Require(size.x > 0 && size.y > 0 && (size.z > 0 || shape.Kind == ShapeKind::Quad),
            "Size must be above 0");
    // A negative scale is allowed, and mirrors the shape.
    Require(shape.Scale.x * shape.Scale.y * shape.Scale.z != 0.0f, "Scale must not be 0");
    Require(shape.Radius >= 0.0f, "Radius must not be below 0");
    Require(shape.Segments >= 3 && shape.Segments <= kMostSteps, "Segments must be from 3 to 256");
    Require(rings >= 1 && rings <= kMostSteps, "Rings must be from 1 to 256");
    Require(shape.Hole > 0.0f && shape.Hole < 1.0f, "Hole must be between 0 and 1");
    Require(shape.Tip >= 0.0f && shape.Tip <= 1.0f, "Tip must be from 0 to 1");
}

}  // namespace

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("Shape", &Shape::Kind)
        .Field("Size", &Shape::Size)
        .Field("Radius", &Shape::Radius)
        .Field("Segments", &Shape::Segments)
        .Field("Rings", &Shape::Rings)
        .Field("Hole", &Shape::Hole)
        .Field("Tip", &Shape::Tip)
        .Field("Bottom", &Shape::Bottom)
        .Field("Shading", &Shape::Shading)
        .Field("Position", &Shape::Position)
        .Field("Rotation", &Shape::Rotation)
        .Field("Scale", &Shape::Scale)
        .Field("Color", &Shape::Color);
}

void Shape::AppendTo(MeshData& mesh) const {
    // Throws before `mesh` is touched.
    Check(*this);
    Surface surface;
    switch (Kind) {
        case ShapeKind::Box:
            AddBox(*this, surface);
            break;
        case ShapeKind::Sphere:
            Pill(*this, Size.y / 2).Revolve(*this, surface);
            break;
        case ShapeKind::Cylinder:
            Barrel(*this, 0.0f).Revolve(*this, surface);
            break;
        case ShapeKind::Tube:
            Barrel(*this, Hole).Revolve(*this, surface);
            break;
        case ShapeKind::Cone:
            Cone(*this).Revolve(*this, surface);
            break;
        case ShapeKind::Capsule:
            Pill(*this, std::min(Size.x, Size.y) / 2).Revolve(*this, surface);
            break;
        case ShapeKind::Torus:
            Torus(*this).Revolve(*this, surface);
            break;
        case ShapeKind::Quad:
            AddFace(Vec3(0.0f), -kForward, Size, surface);
            break;
    }
    surface.AppendTo(mesh, *this);
}

}  // namespace engine
