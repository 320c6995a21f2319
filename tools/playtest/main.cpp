/*
 * Runs the game from the command line, either with a bot that plays levels or with a single scene
 * for a set time; giving a scene path decides which. Both ways launch a runtime whose log sink
 * adds to an error count owned by `Run`, and hand frames to a `Viewer` that may draw and save
 * them. The level mode prints a line of JSON after each level. The exit code reports failure if an
 * error was logged or an exception reached `main`.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/register_types.h"
#include "bots/level_runner.h"
#include "engine/assets/scenes.h"
#include "engine/base/time.h"
#include "engine/host/window.h"
#include "viewer.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesPerSecond = 60;
constexpr int kSceneShots = 6;
/// Run flat out, a scene would be over before its background threads had delivered anything.
constexpr std::chrono::milliseconds kSceneFramePause{1};

struct Options {
    fs::path DataDirectory;
    fs::path Shots;
    std::uint64_t Seed = 1;

    int Levels = 1;
    std::string Bot = "skilled";
    bool Render = false;

    fs::path Scene;
    double Seconds = 5.0;
    bool Window = false;
    bool Gizmos = false;
};

const std::map<std::string, BotKind>& BotsByName() {
    static const std::map<std::string, BotKind> bots = {
        {"idle", BotKind::Idle}, {"random", BotKind::Random}, {"skilled", BotKind::Skilled}};
    return bots;
}

// The two modes are kept apart here: options marked `needs(scene)` are refused without `--scene`,
// and those marked `excludes(scene)` are refused with it. The parser writes through references
// into `options`, which therefore has to live until parsing is done.
void DescribeOptions(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.DataDirectory, "Where the save is kept")->required();
    app.add_option("--seed", options.Seed, "For the game and the bot")->capture_default_str();
    app.add_option("--shots", options.Shots, "Saves pictures in this directory");

    CLI::Option* scene = app.add_option("--scene", options.Scene, "Runs this scene file instead")
                             ->check(CLI::ExistingFile);
    app.add_option("--seconds", options.Seconds, "How long the scene runs")
        ->check(CLI::Range(0.0, 86'400.0))
        ->capture_default_str()
        ->needs(scene);
    app.add_flag("--window", options.Window, "Shows the scene in real time")->needs(scene);
    app.add_flag("--gizmos", options.Gizmos, "Draws the scene's gizmos")->needs(scene);

    app.add_option("--levels", options.Levels, "How many levels to play")
        ->check(CLI::PositiveNumber)
        ->capture_default_str()
        ->excludes(scene);
    // Checking against the keys of the map means that the later `at` finds the name.
    app.add_option("--bot", options.Bot, "Who plays")
        ->check(CLI::IsMember(BotsByName()))
        ->capture_default_str()
        ->excludes(scene);
    app.add_flag("--render", options.Render, "Draws every frame off screen")->excludes(scene);
}

// The sink holds a reference to `errors`, so the count must outlive the runtime. Being atomic, it
// can be raised from several threads. Warnings and errors go to standard error, which leaves
// standard output to the JSON.
engine::RuntimeOptions LaunchOptions(const Options& options, std::atomic<int>& errors) {
    fs::create_directories(options.DataDirectory);
    return {.RegisterTypes = Korvane::RegisterAllTypes,
            .PersistentDataPath = options.DataDirectory,
            .Seed = options.Seed,
            .Sink = [&errors](const engine::LogEntry& entry) {
                errors += entry.Level == engine::LogLevel::Error ? 1 : 0;
                if (entry.Level != engine::LogLevel::Info) {
                    engine::Log::WriteToStandardError(entry);
                }
            }};
}

// Takes a copy, as it sorts. The position is rounded down and nothing is interpolated: of 11
// values, a share of 0.5 gives the sixth smallest and 0.99 the tenth. It needs at least one value.
double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// The first two fields are counts of pages, and the total is read just to get past it. With pages
// of 4096 bytes, 25600 resident pages make 100 MB. If the file cannot be read, the result is 0.
double ResidentMegabytes() {
    double totalPages = 0.0;
    double residentPages = 0.0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// `drawing` is given when every frame was drawn.
void Print(const LevelReport& report, int errors, std::optional<DrawingCosts> drawing) {
    const LevelOutcome& outcome = report.Outcome;
    fmt::print(R"({{"level":{},"template":{},"frames":{},"reward":{},"money":{},"high_score":{},)",
               outcome.Level, outcome.Template, outcome.Frames, outcome.Reward, outcome.Money,
               outcome.HighScore);
    fmt::print(R"("load_ms":{:.1f},"logic_ms_p50":{:.3f},"logic_ms_p99":{:.3f},)", report.LoadMs,
               Percentile(report.LogicMs, 0.5), Percentile(report.LogicMs, 0.99));
    fmt::print(R"("objects_created":{},"rss_mb":{:.1f},"errors":{})", outcome.ObjectsCreated,
               ResidentMegabytes(), errors);
    // The two lists pair up because `PlayLevel` stores one step time and calls the viewer once for
    // each frame, and the costs are taken after each level. The sums replace the drawing times.
    if (drawing) {
        // A frame is its logic and its drawing.
        std::ranges::transform(drawing->FrameMs, report.LogicMs, drawing->FrameMs.begin(),
                               std::plus());
        fmt::print(R"(,"frame_ms_p50":{:.2f},"draw_calls_max":{})",
                   Percentile(drawing->FrameMs, 0.5), drawing->MostDrawCalls);
    }
    // The brace closes here because the drawing fields are optional. Flushing lets a reader on a
    // pipe see each level as soon as it ends.
    fmt::print("}}\n");
    std::fflush(stdout);
}

// Frame 240 of the run in level 3 gives `level03-2-run-004s`; the padded numbers keep the files in
// order of play. The end picture at frame 70 comes before the bot's first chance to claim, at
// frame 80.
std::optional<std::string> ShotName(const Moment& moment) {
    const int frame = moment.FramesInPhase;
    if (moment.Phase == LevelPhase::StartScreen && frame == 75) {
        return fmt::format("level{:02}-1-start", moment.Level);
    }
    if (moment.Phase == LevelPhase::Run && frame % (2 * kFramesPerSecond) == 0) {
        return fmt::format("level{:02}-2-run-{:03}s", moment.Level, frame / kFramesPerSecond);
    }
    if (moment.Phase == LevelPhase::EndPanel && frame == 70) {
        return fmt::format("level{:02}-3-end", moment.Level);
    }
    return {};
}

void PlayLevels(const Options& options, std::atomic<int>& errors) {
    Viewer viewer(options.Render, options.Shots, engine::GizmoPass::None);
    engine::Runtime runtime(LaunchOptions(options, errors));
    runtime.Boot();
    const auto bot = Bot::Create(BotsByName().at(options.Bot), options.Seed);
    // The runner keeps references to the runtime and the bot, so both are declared before it and
    // outlive it.
    LevelRunner runner(runtime, *bot);

    int reportedErrors = 0;
    for (int i = 0; i < options.Levels; ++i) {
        const LevelReport report =
            runner.PlayLevel([&](const Moment& moment) { viewer.Show(ShotName(moment)); });
        // The count runs over the whole launch, so a total of 5 after 3 reported ones makes 2 for
        // this level. Adding the difference, rather than reading `errors` again, leaves an error
        // logged in between for the next level.
        const int newErrors = errors - reportedErrors;
        reportedErrors += newErrors;
        Print(report, newErrors, options.Render ? std::optional(viewer.TakeCosts()) : std::nullopt);
    }
}

void RunScene(const Options& options, std::atomic<int>& errors) {
    const auto gizmos = options.Gizmos ? engine::GizmoPass::AllSelected : engine::GizmoPass::None;
    std::optional<engine::Window> window;
    if (options.Window) {
        window.emplace(options.Scene.stem());
    }
    // Here the viewer draws just the frames that are to be saved, and none without a directory for
    // them.
    Viewer viewer(false, options.Shots, gizmos);

    // A scene lies in a folder of its own, and what it names is looked for beside that folder too.
    const fs::path file = fs::canonical(options.Scene);
    const fs::path root = file.parent_path().parent_path();
    engine::RuntimeOptions launch = LaunchOptions(options, errors);
    launch.ExtraAssetDirectories = {root};
    engine::Runtime runtime(launch);
    // For `pack/scenes/demo.scene` the root is `pack`, and the scene is loaded as `scenes/demo`.
    engine::Scenes::Load(file.lexically_relative(root).replace_extension().generic_string());
    engine::Scenes::ApplyPending();

    const auto frames = std::lround(options.Seconds * kFramesPerSecond);
    // Five seconds are 300 frames, with a picture after every 50. The lower bound of 1 keeps the
    // remainder below from dividing by zero in a very short run.
    const auto shotEvery = std::max(frames / kSceneShots, 1L);
    // Runs before a step, so it shows the frame that the last step left. Counting back from the
    // end puts a picture on the final frame, which is saved before the answer turns false.
    const auto goesOn = [&] {
        const auto frame = engine::Time::FrameCount();
        if (frame > 0 && (frames - frame) % shotEvery == 0) {
            viewer.Show(fmt::format("{}-{:06.2f}s", file.stem().string(),
                                    static_cast<double>(frame) / kFramesPerSecond));
        }
        return frame < frames;
    };
    if (window) {
        window->Run(runtime, {.BeforeStep = goesOn, .Gizmos = gizmos});
    } else {
        while (goesOn()) {
            runtime.Step();
            std::this_thread::sleep_for(kSceneFramePause);
        }
    }
}

int Run(int argc, char** argv) {
    CLI::App app("Plays Pellora with a bot, one line of JSON a level, or runs a single scene.");
    Options options;
    DescribeOptions(app, options);
    // The macro returns from `Run` on a bad option or a request for help, so nothing is launched
    // then.
    CLI11_PARSE(app, argc, argv);

    // Declared outside both modes, so it can still be read once their runtimes are gone.
    std::atomic<int> errors = 0;
    (options.Scene.empty() ? PlayLevels : RunScene)(options, errors);
    return errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    // Exceptions end up here, such as the one for a level that does not end, and become an error
    // line and a failing exit code.
    try {
        return playtest::Run(argc, argv);
    } catch (const std::exception& failure) {
        engine::Log::WriteToStandardError({engine::LogLevel::Error, failure.what()});
        return EXIT_FAILURE;
    }
}
