#include "engine/mesh/mesh.h"

#include <array>
#include <map>
#include <optional>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/errors.h"
#include "engine/mesh/shape.h"

namespace engine {

namespace {

void Check(const MeshData& data) {
    const std::size_t count = data.Vertices.size();
    if (data.Triangles.size() % 3 != 0) {
        throw ArgumentError("A mesh needs three indices for each triangle.");
    }
    // Later code indexes the vertices without a check, so a bad index has to be caught here.
    for (const int index : data.Triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            throw ArgumentError(
                fmt::format("A mesh of {} vertices has no vertex {}.", count, index));
        }
    }
    for (const std::size_t size :
         {data.Normals.size(), data.TextureCoordinates.size(), data.Colors.size()}) {
        // An empty list means that the attribute is absent; otherwise there must be one entry per
        // vertex.
        if (size != 0 && size != count) {
            throw ArgumentError(
                fmt::format("A mesh of {} vertices has a list of {}.", count, size));
        }
    }
}

/// Unlike `Normalized`, it copes with the cross product of a tiny triangle.
Vec3 DirectionOf(const Vec3& sum) {
    return SquaredLength(sum) > 0.0f ? glm::normalize(sum) : kUp;
}

struct ReadMesh {
    MeshData Data;
    /// When the mesh is a single shape.
    std::optional<engine::Shape> Single;
};

ReadMesh ReadData(const JsonReader& json) {
    ReadMesh mesh;
    MeshData& data = mesh.Data;
    if (const auto vertices = json.Find("Vertices")) {
        json.AllowOnly({"Type", "Vertices", "Triangles"});
        ReadValue(data.Vertices, *vertices);
        ReadValue(data.Triangles, json.Member("Triangles"));
    } else if (const auto parts = json.Find("Parts")) {
        json.AllowOnly({"Type", "Parts"});
        for (const JsonReader& part : parts->Items()) {
            try {
                ReadAs<Shape>(part).AppendTo(data);
            } catch (const ArgumentError& error) {
                // Reports the error through the part's own reader, so that it concerns that part
                // and not the whole mesh.
                part.Fail(error.what());
            }
        }
    } else {
        // With neither list present, the members of the mesh's own JSON are the fields of one
        // shape. "Type" belongs to the mesh and is skipped.
        Shape& shape = mesh.Single.emplace();
        for (const auto& [name, value] : json.Members()) {
            if (name != "Type") {
                JsonPolicy::ReadField(TypeOf<Shape>(), &shape, name, value);
            }
        }
        shape.AppendTo(data);
    }
    return mesh;
}

}  // namespace

std::vector<Vec3> CalculateNormals(const MeshData& data) {
    std::vector<Vec3> normals(data.Vertices.size(), Vec3(0.0f));
    for (std::size_t i = 0; i < data.Triangles.size(); i += 3) {
        const int a = data.Triangles[i];
        const int b = data.Triangles[i + 1];
        const int c = data.Triangles[i + 2];
        const Vec3 face =
            glm::cross(data.Vertices[b] - data.Vertices[a], data.Vertices[c] - data.Vertices[a]);
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in a shared corner.
        for (const int corner : {a, b, c}) {
            normals[corner] += face;
        }
    }
    // A vertex that no triangle uses still has a zero sum here, and gets `kUp`.
    std::ranges::transform(normals, normals.begin(), DirectionOf);
    return normals;
}

// Gives vertices at the same place one common normal, which closes the seams where they were
// split. `normals` needs an entry for each vertex.
std::vector<Vec3> WeldNormals(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals) {
    const auto cellOf = [](const Vec3& vertex) {
        // Rounds to a grid of 1/8191: 1.0 and 1.00004 give 8191 and 8191.33, both cell 8191. Close
        // vertices on either side of a cell border stay apart.
        const Vec3 cell = glm::round(vertex * 8191.0f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<float, 3>, Vec3> sums;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        sums[cellOf(vertices[i])] += normals[i];
    }
    std::vector<Vec3> welded;
    welded.reserve(vertices.size());
    for (const Vec3& vertex : vertices) {
        welded.push_back(DirectionOf(sums[cellOf(vertex)]));
    }
    return welded;
}

/// A tube and the cylinder that casts its shadow while the light cannot pass through its hole.
struct Mesh::SolidStandIn {
    explicit SolidStandIn(const Shape& tube) : Cylinder(MakeObject<Mesh>()) {
        const Vec3 half = tube.Size * 0.5f;
        // The rounding fits within half the height and half the wall. For a width of 2 and a hole
        // of 0.5, the wall is 0.5 thick and the limit 0.25.
        const float rounding = std::min({tube.Radius, half.y, half.x * (1.0f - tube.Hole) / 2});
        Shape solid = tube;
        solid.Kind = ShapeKind::Cylinder;
        solid.Radius = rounding;
        MeshData data;
        solid.AppendTo(data);
        Cylinder->SetData(std::move(data));

        const Mat4 placing =
            glm::translate(Mat4(1.0f), tube.Position) * glm::mat4_cast(tube.Rotation);
        // Only directions are converted, so the 3x3 part is enough and the position drops out.
        ToTube = glm::inverse(glm::mat3(glm::scale(placing, tube.Scale)));
        // With a height of 2 and a rounding of 0.25, the straight wall is 1.5, and a hole 1 wide
        // gives a ratio of 0.67. The lower limit below avoids dividing by zero when rounding uses
        // up the height.
        const float straight = std::max(tube.Size.y - 2 * rounding, 0.0f);
        HoleOverHeight = Vec2(tube.Size.x, tube.Size.z) * tube.Hole / std::max(straight, 1e-6f);
    }

    /// A ray through the hole goes across it by less than its width while it goes down its
    /// straight inner wall.
    bool LetsThrough(const Vec3& direction) const {
        const Vec3 along = ToTube * direction;
        // At a ratio of 0.67, a direction of (0.5, -1, 0) gives 0.75 against 1 and passes; (0.8,
        // -1, 0) gives 1.2 and does not. The direction's length cancels out.
        return glm::length(Vec2(along.x, along.z) / HoleOverHeight) < std::abs(along.y);
    }

    std::unique_ptr<Mesh> Cylinder;
    /// From the mesh's space to the tube's own, where it stands along y.
    glm::mat3 ToTube;
    /// The width of the hole along x and z, over the height of its straight wall.
    Vec2 HoleOverHeight;
};

Mesh::Mesh() = default;

Mesh::~Mesh() = default;

const Mesh& Mesh::CasterFor(const Mat4& localToWorld, const Vec3& lightDirection) const {
    // The light is brought into the mesh's space first, so `localToWorld` must be invertible.
    if (!standIn_ ||
        standIn_->LetsThrough(glm::inverse(glm::mat3(localToWorld)) * lightDirection)) {
        return *this;
    }
    return *standIn_->Cylinder;
}

void Mesh::SetData(MeshData data) {
    // Runs before any member changes, so a throw leaves the mesh as it was.
    Check(data);
    standIn_.reset();
    data_ = std::move(data);
    // Starts from the first vertex and not from a default box, which could take in a point outside
    // the mesh.
    bounds_ = data_.Vertices.empty() ? Bounds() : Bounds{data_.Vertices[0], data_.Vertices[0]};
    for (const Vec3& vertex : data_.Vertices) {
        bounds_.Encapsulate(vertex);
    }
    ++version_;
}

void Mesh::RecalculateNormals() {
    data_.Normals = CalculateNormals(data_);
    ++version_;
}

void Mesh::ReadFrom(const JsonReader& json) {
    ReadMesh mesh = ReadData(json);
    SetData(std::move(mesh.Data));
    if (mesh.Single && mesh.Single->Kind == ShapeKind::Tube) {
        standIn_ = std::make_unique<SolidStandIn>(*mesh.Single);
    }
}

}  // namespace engine
