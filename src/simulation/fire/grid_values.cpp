/*
 * Converts the grid's own value types to and from JSON. Reading replaces whatever the value held
 * before, and writing gives the same form that reading expects.
 */
#include "simulation/fire/grid_values.h"

#include <charconv>

namespace Korvane::Engine::Systems::FireSystem::Model {

void GridVector::ReadFrom(const engine::JsonReader& json) {
    x = json.Member("x").Float();
    y = json.Member("y").Float();
    z = json.Member("z").Float();
}

void GridVector::WriteTo(const engine::JsonWriter& json) const {
    json.EmptyObject();
    json.Member("x").Float(x);
    json.Member("y").Float(y);
    json.Member("z").Float(z);
}

void CellSet::ReadFrom(const engine::JsonReader& json) {
    // The list may be unsorted or repeat a cell; the set sorts it and keeps one of each.
    const auto cells = engine::ReadAs<std::vector<int>>(json);
    *this = CellSet(cells.begin(), cells.end());
}

void CellSet::WriteTo(const engine::JsonWriter& json) const {
    engine::WriteValue(std::vector<int>(begin(), end()), json);
}

void MeshCells::ReadFrom(const engine::JsonReader& json) {
    clear();
    for (const auto& [key, cells] : json.Members()) {
        int mesh = 0;
        const char* keyEnd = key.data() + key.size();
        const auto [stop, error] = std::from_chars(key.data(), keyEnd, mesh);
        // The whole key has to be a number: "12a" stops early at the "a", and an empty key is an
        // error.
        if (error != std::errc() || stop != keyEnd) {
            cells.Fail("expected a mesh index as the key");
        }
        // "1" and "01" are the same mesh, and the one met later wins.
        insert_or_assign(mesh, engine::ReadAs<std::vector<int>>(cells));
    }
}

void MeshCells::WriteTo(const engine::JsonWriter& json) const {
    json.EmptyObject();
    for (const auto& [mesh, cells] : *this) {
        engine::WriteValue(cells, json.Member(std::to_string(mesh)));
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem::Model
