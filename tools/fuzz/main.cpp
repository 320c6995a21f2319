/*
 * Tries the readers on damaged input for a set time, or one reader on a saved file. Run launches
 * one runtime for all targets and hands each chosen one to Fuzz, or straight to Feed for a replay.
 * Fuzz takes an input from the mutator, saves it, and gives it to Feed, whose answer decides
 * whether the mutator may breed from it. An engine::Error only means refusal; any other exception
 * travels up to main, which prints it and returns 1, and the saved input stays on disk.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/register_types.h"
#include "engine/base/errors.h"
#include "fuzz/mutator.h"
#include "fuzz/targets.h"

namespace fuzz {

namespace {

/// An input that takes longer ends the process, as a hang.
constexpr unsigned kSecondsPerInput = 20;

// An empty TargetName selects every reader and an empty Replay means mutated inputs. Seconds
// counts for each reader, so two readers at 10 take 20.
struct Options {
    std::string TargetName;
    std::string Replay;
    double Seconds = 10.0;
    std::uint64_t Seed = 1;
};

/// Says whether the reader took the input without complaint. Throws for a fault.
bool Feed(const Target& target, support::TestRuntime& runtime, const std::string& input) {
    bool isTaken = true;
    // No handler is set for SIGALRM, so its default action ends the process while the saved input
    // is still on disk.
    alarm(kSecondsPerInput);
    try {
        target.Read(runtime, input);
    } catch (const engine::Error&) {
        isTaken = false;
    }
    alarm(0);

    // Entries left in the log would pile up and be held against the next input.
    runtime.TakeLog(engine::LogLevel::Info);
    runtime.TakeWarnings();
    for (const std::string& error : runtime.TakeErrors()) {
        // A boundary logs what it catches, so a fault can also show as a line of the log.
        if (error.starts_with("std.")) {
            throw std::logic_error(error);
        }
        isTaken = false;
    }
    return isTaken;
}

void Fuzz(const Target& target, support::TestRuntime& runtime, const Options& options) {
    // Written before each try, so that it is there however the process ends.
    const auto file = std::filesystem::absolute(fmt::format("fuzz-{}.input", target.Name));
    std::ofstream saved(file, std::ios::binary);
    fmt::print(stderr, "{:<14}", target.Name);

    Mutator mutator(target.Seeds, target.Tokens, options.Seed);
    const auto end =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(options.Seconds);
    int tried = 0;
    int taken = 0;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        std::string input = mutator.Next();
        // Writing from the start does not shorten the file: 10 bytes after an input of 50 would
        // leave 40 old ones, which the resize cuts off. The flush must come first, or the resize
        // would act before the bytes are there.
        saved.seekp(0) << input << std::flush;
        std::filesystem::resize_file(file, input.size());
        if (Feed(target, runtime, input)) {
            ++taken;
            mutator.Keep(std::move(input));
        }
    }
    // Reached only when no exception left the loop.
    std::filesystem::remove(file);
    fmt::print(stderr, "{:>9} inputs, {:>9} taken, no fault\n", tried, taken);
}

void Run(const Options& options) {
    // Must exist before AllTargets is called, which uses the current application and looks up
    // assets to build its seeds.
    support::TestRuntime runtime(&Korvane::RegisterAllTypes);
    std::string names;
    bool isFound = false;
    for (const Target& target : AllTargets()) {
        // Collected ahead of the filter, so that the error below can list every reader.
        names += " " + target.Name;
        if (!options.TargetName.empty() && options.TargetName != target.Name) {
            continue;
        }
        isFound = true;
        if (options.Replay.empty()) {
            Fuzz(target, runtime, options);
        } else {
            const bool isTaken = Feed(target, runtime, support::ReadFile(options.Replay));
            fmt::print(stderr, "{}, no fault\n", isTaken ? "taken" : "refused");
        }
    }
    if (!isFound) {
        throw engine::ArgumentError(
            fmt::format("There is no reader \"{}\", only:{}", options.TargetName, names));
    }
}

}  // namespace

}  // namespace fuzz

int main(int argc, char** argv) try {
    fuzz::Options options;
    CLI::App app(
        "Feeds damaged input to the readers of outside bytes. After a fault, a crash or a "
        "hang, the input that caused it is in fuzz-<reader>.input.");
    auto* reader = app.add_option("reader", options.TargetName, "Only this reader");
    app.add_option("--seconds", options.Seconds, "How long to try each reader")
        ->capture_default_str();
    app.add_option("--seed", options.Seed, "Another seed tries other inputs")
        ->capture_default_str();
    // A saved input has meaning for one reader only, so the reader must be named with it.
    app.add_option("--replay", options.Replay, "Only read this file")
        ->check(CLI::ExistingFile)
        ->needs(reader);
    CLI11_PARSE(app, argc, argv);

    fuzz::Run(options);
    return 0;
} catch (const std::exception& exception) {
    fmt::print(stderr, "{}\n", exception.what());
    return 1;
}
