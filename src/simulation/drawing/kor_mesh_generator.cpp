#include "simulation/drawing/kor_mesh_generator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/base/random.h"

namespace Korvane::Engine::Drawing {

namespace {

using engine::Vec2;

constexpr float kSlopeTolerance = 0.1f;
constexpr float kShortestRun = 1e-5f;
constexpr float kBackDepth = 0.75f;
constexpr float kLeastFrontDepth = 0.95f;
constexpr float kGreatestFrontDepth = 1.0f;

constexpr std::array kSlabTriangles = {
    4, 5, 6, 4, 6, 7,  // back
    2, 1, 0, 3, 2, 0,  // front
    6, 2, 3, 7, 6, 3,  // end
    1, 5, 4, 0, 1, 4,  // start
    5, 1, 2, 6, 5, 2,  // away from the path
    3, 0, 4, 3, 4, 7,  // along the path
};

float GetSlope(const Vec2& p1, const Vec2& p2) {
    return (p2.y - p1.y) / (p2.x - p1.x);
}

/// `p1`, moved a tenth of a unit to the left of the way to `p2`.
Vec2 GetNormal(const Vec2& p1, const Vec2& p2) {
    const Vec2 run = p2 - p1;
    const float length = glm::length(run);
    return length <= kShortestRun ? p1 : p1 + Vec2(-run.y, run.x) / length / 10.0f;
}

void AppendSlab(engine::MeshData& mesh, const Vec2& start, const Vec2& end) {
    const int first = static_cast<int>(mesh.Vertices.size());
    const Vec2 beside = GetNormal(start, end);
    const std::array outline = {start, beside, beside + (end - start), end};
    for (const Vec2& corner : outline) {
        mesh.Vertices.emplace_back(corner,
                                   engine::Random::Range(kLeastFrontDepth, kGreatestFrontDepth));
    }
    for (const Vec2& corner : outline) {
        mesh.Vertices.emplace_back(corner, kBackDepth);
    }
    for (const int index : kSlabTriangles) {
        mesh.Triangles.push_back(first + index);
    }
}

}  // namespace

void KorMeshGenerator::Generate(std::span<const Vec2> points) {
    if (points.size() < 2) {
        throw engine::ArgumentError("A mesh needs at least two points.");
    }

    engine::MeshData slabs;
    std::size_t start = 0;
    float runSlope = GetSlope(points[0], points[1]);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float slope = GetSlope(points[start], points[i]);
        // Never true of a vertical step, whose slope is not finite.
        const bool goesOn = std::abs(slope - runSlope) < kSlopeTolerance;
        if (!goesOn) {
            AppendSlab(slabs, points[start], points[i - 1]);
            start = i - 1;
            runSlope = slope;
        }
    }
    AppendSlab(slabs, points[start], points.back());

    const Model::KorMeshGeneratorMeshData result{
        engine::MakeObject<engine::Mesh>(),
        std::ranges::max(points, {}, [](const Vec2& point) { return point.x; }).x};
    result.Mesh->SetData(std::move(slabs));
    onMeshGenerated_.Emit(result);
}

}  // namespace Korvane::Engine::Drawing
