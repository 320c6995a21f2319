#pragma once

#include <functional>
#include <stop_token>
#include <utility>
#include <vector>

#include "engine/mesh/mesh_filter.h"
#include "engine/scene/transform.h"
#include "simulation/fire/kor_grid_info.h"

namespace Korvane::Engine::Systems::FireSystem {

/// Lays a grid over some meshes, and marks as flammable the cells that their triangles pass
/// through. A mesh's place in the list is its mesh index.
class KorMeshGridExtractor {
public:
    template <class T>
    using PerMesh = std::vector<std::vector<T>>;

    explicit KorMeshGridExtractor(std::vector<engine::Ref<engine::MeshFilter>> meshFilters)
        : meshFilters_(std::move(meshFilters)) {}

    /// Reads the meshes now, relative to the position of `parent`, and builds the grid on another
    /// thread. `callBack` gets it on the main thread; after a failure, which is logged, it is not
    /// called. The number of cells follows from the meshes' size, whatever `cellCount` asks for.
    void GenerateGridAsync(const engine::Vec3& cellCount, const engine::Transform& parent,
                           std::function<void(Model::KorGridInfo)> callBack) const;

    /// The grid as it is before `EndInitialization`, or a part of it once `stop` is requested.
    /// Every cell starts cold and with all its fuel, whatever `hitPoints` and `lifeTime` hold.
    /// Any thread may call. Throws `ArgumentError`.
    static Model::KorGridInfo GenerateGrid(const PerMesh<engine::Vec3>& vertices,
                                           const PerMesh<int>& triangles,
                                           const PerMesh<float>& hitPoints,
                                           const PerMesh<float>& lifeTime,
                                           const engine::Vec3& cellCount, float resolution,
                                           const std::stop_token& stop = {});

private:
    std::vector<engine::Ref<engine::MeshFilter>> meshFilters_;
};

}  // namespace Korvane::Engine::Systems::FireSystem
