/*
 * Times the copying of a template whose child repeats many times, each repeat carrying a component
 * with a number, a count, a vector and a reference. The asset is written and loaded once before
 * the loop, so neither parsing nor loading is part of the figure.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "support/test_runtime.h"

namespace {

struct Crate : engine::Component {
    float Health = 0.0f;
    int Coins = 0;
    engine::Vec3 Drift;
    engine::Ref<engine::Transform> Pile;

    static void Describe(engine::TypeBuilder<Crate>& type) {
        // The asset below uses these names as its keys, so both must change together.
        type.Field("Health", &Crate::Health)
            .Field("Coins", &Crate::Coins)
            .Field("Drift", &Crate::Drift)
            .Field("Pile", &Crate::Pile);
    }
};

void Instantiate(benchmark::State& state) {
    support::TestRuntime runtime([](engine::TypeRegistry& types) { types.Add<Crate>(); });
    runtime.WriteAsset("Pile", R"({"Children": [{
        "Name": "Crate",
        "Components": {"Crate": {"Health": 5, "Coins": 2, "Drift": [0, 1, 0], "Pile": ".."}},
        "Repeat": {"Step": [0, 0, 1], "Count": )" +
                                   std::to_string(state.range(0)) + "}}]}");
    const auto pile = engine::Assets::Load<engine::Template>("Pile");

    for ([[maybe_unused]] auto iteration : state) {
        const auto copy = pile->Instantiate();
        // Destroying the copy and stepping the runtime happen off the clock, which leaves
        // `Instantiate` alone in the measured time.
        state.PauseTiming();
        engine::Destroy(copy);
        runtime.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
