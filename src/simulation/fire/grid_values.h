#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/reflect/codec.h"

/// Everyday values, under names of their own because grid files spell them in their own way.
namespace Korvane::Engine::Systems::FireSystem::Model {

/// In JSON, an object with "x", "y" and "z".
struct GridVector : engine::Vec3 {
    GridVector() = default;
    GridVector(const engine::Vec3& value) : engine::Vec3(value) {}

    void ReadFrom(const engine::JsonReader& json);
    void WriteTo(const engine::JsonWriter& json) const;
};

/// In JSON, a list.
struct CellSet : std::set<int> {
    using set::set;

    void ReadFrom(const engine::JsonReader& json);
    void WriteTo(const engine::JsonWriter& json) const;
};

/// The cells of each mesh, by its index. In JSON, an object with decimal keys.
struct MeshCells : std::map<int, std::vector<int>> {
    using map::map;

    void ReadFrom(const engine::JsonReader& json);
    void WriteTo(const engine::JsonWriter& json) const;
};

template <class T>
concept GridValue = engine::OneOf<T, GridVector, CellSet, MeshCells>;

}  // namespace Korvane::Engine::Systems::FireSystem::Model

template <Korvane::Engine::Systems::FireSystem::Model::GridValue T>
struct engine::Codec<T> {
    static void Write(const T& value, const engine::JsonWriter& json) { value.WriteTo(json); }
};
