#include <array>

#include <benchmark/benchmark.h>

#include "engine/render/frame_content.h"
#include "engine/render/offscreen.h"
#include "support/test_runtime.h"

namespace {

/// Rows of twenty beads in eight colours, that far apart, amid a ground, labels and a canvas.
void LoadBeadField(support::TestRuntime& app, std::int64_t beads, float rowSpacing) {
    constexpr std::array kColors{"#ff5d73", "#ffb03b", "#ffe14d", "#5fd96b",
                                 "#35c8e8", "#4d7cff", "#a866ff", "#ffffff"};
    app.LoadScene("scenes/bead_field");
    for (int row = 0; row < beads / 20; ++row) {
        app.Spawn(fmt::format(R"({{"Position": [-3, 0.15, {}], "Children": [{{
            "Repeat": {{"Count": 20, "Step": [0.32, 0, 0]}},
            "Components": {{"MeshRenderer": {{
                "Mesh": {{"Shape": "Tube", "Size": 0.3, "Segments": 8, "Bottom": false,
                 "Shading": "Soft"}},
                "Material": {{"Color": "{}", "Gloss": 0.8}}}}}}}}]}})",
                              2 + static_cast<float>(row) * rowSpacing,
                              kColors[row % kColors.size()]));
    }
    app.Step();
}

/// One frame at 540 by 960, to its last pixel, with that many beads in view.
void DrawFrame(benchmark::State& state) {
    support::TestRuntime app;
    LoadBeadField(app, state.range(0), 0.5f);
    engine::Offscreen display;
    const engine::FrameStats stats = display.Draw();

    for ([[maybe_unused]] auto iteration : state) {
        display.Draw();
    }
    state.counters["draw_calls"] = stats.DrawCalls;
    state.counters["triangles"] = stats.Triangles;
}
BENCHMARK(DrawFrame)->Arg(600)->Unit(benchmark::kMillisecond);

/// Finding what is in view among that many beads, spread along a whole level.
void CullFrame(benchmark::State& state) {
    support::TestRuntime app;
    LoadBeadField(app, state.range(0), 2.0f);
    engine::FrameContent frame;

    for ([[maybe_unused]] auto iteration : state) {
        frame.Gather(engine::GizmoPass::None);
    }
    state.counters["in_view"] = static_cast<double>(frame.Meshes.size());
}
BENCHMARK(CullFrame)->Arg(6000)->Unit(benchmark::kMillisecond);

}  // namespace
