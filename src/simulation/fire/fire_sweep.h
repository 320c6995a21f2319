#pragma once

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "engine/base/random.h"
#include "simulation/fire/kor_grid_info.h"

namespace Korvane::Engine::Systems::FireSystem {

/// The rules of the fire, one step at a time. It touches nothing but its grid, in which the
/// flammable cells must stay the same.
class FireSweep {
public:
    /// The smoke that a cell gains each time it is worn down, and loses each time it vents.
    static constexpr float EmitAmount = 0.25f;

    FireSweep(Model::KorGridInfo& grid, engine::RandomGenerator random);

    /// Hot cells wear down the flammable ones around them, each at most once and by up to three
    /// times `hitDelta`; smoke evens out through the air and vents at the border; and the meshes'
    /// burn amounts follow. Returns whether any cell was hot. `stop` abandons it half done.
    bool Run(float hitDelta, const std::stop_token& stop = {});

private:
    static constexpr int kBoxSize = 27;

    /// One bit for each cell of the 3 x 3 x 3 box around a cell, in the order they are visited.
    struct Surroundings {
        std::uint32_t Flammable = 0;
        /// Without the cell itself.
        std::uint32_t Air = 0;
    };

    template <class Visitor>
    void ForEachOf(std::uint32_t boxCells, int center, Visitor visit) const;

    void Wear(int cell, float hitDelta);
    void ShareSmoke(int cell, float smoke);
    void VentSmoke();
    void UpdateBurnAmounts();

    Model::KorGridInfo& grid_;
    engine::RandomGenerator random_;
    std::array<int, kBoxSize> boxOffsets_{};
    std::vector<Surroundings> surroundings_;
    std::vector<std::uint8_t> processed_;
};

}  // namespace Korvane::Engine::Systems::FireSystem
