#include <benchmark/benchmark.h>

#include "simulation/fire/fire_sweep.h"
#include "simulation/fire/kor_mesh_grid_extractor.h"
#include "support/fire_grids.h"

namespace {

namespace Fire = Korvane::Engine::Systems::FireSystem;

/// One sweep of a cube of that many cells a side: a random quarter is flammable, half of that is
/// burning, and there is smoke in all.
void FireSweep(benchmark::State& state) {
    engine::RandomGenerator random(1);
    auto burning = support::ColdGrid(glm::ivec3(static_cast<int>(state.range(0))),
                                     [&](int /*cell*/) { return random.Range(0, 4) == 0; });
    for (const int cell : burning.FlammableIndexes) {
        burning.HitPoint[cell] = random.Range(0, 2) == 0 ? -25.0f : 50.0f;
    }
    std::ranges::generate(burning.Smoke, [&] { return random.Range(0.5f, 2.0f); });

    auto grid = burning;
    Fire::FireSweep sweep(grid, random);
    for ([[maybe_unused]] auto iteration : state) {
        grid.HitPoint = burning.HitPoint;
        grid.LifeTime = burning.LifeTime;
        grid.Smoke = burning.Smoke;
        benchmark::DoNotOptimize(sweep.Run(0.4f));
    }
}
BENCHMARK(FireSweep)->Arg(64)->Unit(benchmark::kMillisecond);

/// That many triangles, each up to 4 cells a side, in a cube of 64 cells a side.
void GridExtraction(benchmark::State& state) {
    const auto soup = support::RandomTriangles(glm::ivec3(64), 4, static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        auto grid = Fire::KorMeshGridExtractor::GenerateGrid(soup.Vertices, soup.Triangles, {}, {},
                                                             soup.CellCount, 0.5f);
        grid.EndInitialization();
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(GridExtraction)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
