#include "engine/mesh/mesh.h"

#include <array>
#include <map>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/mesh/shape.h"

namespace engine {

namespace {

void Check(const MeshData& data) {
    const std::size_t count = data.Vertices.size();
    if (data.Triangles.size() % 3 != 0) {
        throw ArgumentError("A mesh needs three indices for each triangle.");
    }
    for (const int index : data.Triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= count) {
            throw ArgumentError(
                fmt::format("A mesh of {} vertices has no vertex {}.", count, index));
        }
    }
    for (const std::size_t size :
         {data.Normals.size(), data.TextureCoordinates.size(), data.Colors.size()}) {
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

MeshData ReadData(const JsonReader& json) {
    MeshData data;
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
                part.Fail(error.what());
            }
        }
    } else {
        Shape shape;
        for (const auto& [name, value] : json.Members()) {
            if (name != "Type") {
                JsonPolicy::ReadField(TypeOf<Shape>(), &shape, name, value);
            }
        }
        shape.AppendTo(data);
    }
    return data;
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
        for (const int corner : {a, b, c}) {
            normals[corner] += face;
        }
    }
    std::ranges::transform(normals, normals.begin(), DirectionOf);
    return normals;
}

std::vector<Vec3> WeldNormals(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals) {
    const auto cellOf = [](const Vec3& vertex) {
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

void Mesh::SetData(MeshData data) {
    Check(data);
    data_ = std::move(data);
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
    SetData(ReadData(json));
}

}  // namespace engine
