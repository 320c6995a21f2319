#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace engine {

/// The lists that make up a mesh. Each list beside `Vertices` has an entry for every vertex, or is
/// empty.
struct MeshData {
    std::vector<Vec3> Vertices;
    /// Three vertex indices each, clockwise as seen from the front.
    std::vector<int> Triangles;
    std::vector<Vec3> Normals;
    std::vector<Vec2> TextureCoordinates;
    /// Multiplied by the material's colour.
    std::vector<Color> Colors;
};

/// For each vertex, the mean direction of the triangles that use it.
std::vector<Vec3> CalculateNormals(const MeshData& data);

/// `normals`, but the vertices that lie at one point share their mean direction.
std::vector<Vec3> WeldNormals(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals);

/// Triangles to draw or to collide with. For its form in data see docs/drawing.md.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;

    const MeshData& Data() const { return data_; }
    const std::vector<Vec3>& Vertices() const { return data_.Vertices; }
    const std::vector<int>& Triangles() const { return data_.Triangles; }

    /// Throws `ArgumentError`, and changes nothing, when the lists do not fit together. A mesh
    /// without normals is drawn with calculated ones.
    void SetData(MeshData data);

    void RecalculateNormals();

    const Bounds& LocalBounds() const { return bounds_; }

    /// Rises with every change.
    std::uint32_t Version() const { return version_; }

    /// What casts the mesh's shadow when it is placed by `localToWorld` in light that travels
    /// along `lightDirection`: a cylinder of half the triangles in place of a tube whose hole the
    /// light cannot pass through, or else the mesh itself.
    const Mesh& CasterFor(const Mat4& localToWorld, const Vec3& lightDirection) const;

protected:
    void ReadFrom(const JsonReader& json) override;

private:
    struct SolidStandIn;

    MeshData data_;
    std::unique_ptr<SolidStandIn> standIn_;
    Bounds bounds_;
    std::uint32_t version_ = 0;
};

}  // namespace engine
