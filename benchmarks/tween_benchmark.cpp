/*
 * Times frames in which many tweens run, each on an object of its own, and reports the allocations
 * of all timed frames together.
 */
#include <benchmark/benchmark.h>

#include "engine/tween/tweens.h"
#include "support/allocations.h"
#include "support/test_runtime.h"

namespace {

/// A whole frame with that many running move tweens.
void TweenFrame(benchmark::State& state) {
    support::TestRuntime app;
    for (int i = 0; i < state.range(0); ++i) {
        // Endless loops keep every tween running however many frames the benchmark takes.
        engine::Tweens::Move(engine::SceneObject::Create()->GetTransform(), {1, 2, i}, 1.0f)
            .WithLoops(engine::kEndlessLoops, engine::Looping::Yoyo);
    }
    // This step comes before the count is read, which keeps the first frame's allocations out of
    // the figure.
    app.Step();

    const std::int64_t before = support::AllocationCount();
    for ([[maybe_unused]] auto iteration : state) {
        app.Step();
    }
    const auto allocations = static_cast<double>(support::AllocationCount() - before);
    state.counters["allocations"] = allocations;
}
BENCHMARK(TweenFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
