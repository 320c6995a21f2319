#pragma once

#include <functional>
#include <vector>

#include "engine/base/random.h"
#include "simulation/fire/kor_grid_info.h"

// Defined here, so that only the programs that use them need the simulation.
namespace support {

/// A finished grid of unit cells from the origin, whose flammable cells all belong to mesh 0.
inline Korvane::Engine::Systems::FireSystem::Model::KorGridInfo ColdGrid(
    const glm::ivec3& lengths,
    const std::function<bool(int)>& isFlammable = [](int /*cell*/) { return true; }) {
    Korvane::Engine::Systems::FireSystem::Model::KorGridInfo grid;
    grid.InitializeDimensions(lengths.x, lengths.y, lengths.z);
    grid.CellSize = engine::Vec3(1);
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        grid.Positions[cell] = engine::Vec3(grid.GetDimensionIndexes(cell));
        grid.HitPoint[cell] = 50;
        grid.LifeTime[cell] = 100;
        if (isFlammable(cell)) {
            grid.Flammable[cell] = true;
            grid.MeshToNodeMapping[0].push_back(cell);
        }
    }
    grid.EndInitialization();
    return grid;
}

/// What grid extraction takes, mesh by mesh.
struct TriangleSoup {
    std::vector<std::vector<engine::Vec3>> Vertices;
    std::vector<std::vector<int>> Triangles;
    engine::Vec3 CellCount{1.0f};
};

/// Triangles of up to `span` cells a side, all over a grid of unit cells with these lengths.
inline TriangleSoup RandomTriangles(const glm::ivec3& lengths, float span, int perMesh,
                                    int meshCount = 1) {
    engine::RandomGenerator random(1);
    const auto upTo = [&](const engine::Vec3& limit) {
        return engine::Vec3{random.Range(0.0f, limit.x), random.Range(0.0f, limit.y),
                            random.Range(0.0f, limit.z)};
    };
    const engine::Vec3 far = lengths - 1;
    TriangleSoup soup{.CellCount = lengths};
    for (int mesh = 0; mesh < meshCount; ++mesh) {
        auto& vertices = soup.Vertices.emplace_back();
        auto& triangles = soup.Triangles.emplace_back();
        engine::Vec3 corner;
        for (int i = 0; i < 3 * perMesh; ++i) {
            corner = i % 3 == 0 ? upTo(far) : corner;
            vertices.push_back(glm::min(corner + upTo(engine::Vec3(span)), far));
            triangles.push_back(i);
        }
    }
    soup.Vertices.front().front() = engine::Vec3(0);
    soup.Vertices.back().back() = far;
    return soup;
}

}  // namespace support
