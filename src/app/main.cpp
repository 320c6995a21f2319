/*
 * Opens the window, boots a runtime seeded from the clock and lets the window run it. A standard
 * exception that escapes is logged to standard error and becomes a failing exit code.
 */
#include <chrono>
#include <cstdlib>
#include <exception>

#include "app/register_types.h"
#include "engine/host/window.h"

int main() {
    try {
        engine::Window window("Pellora");
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine::Runtime runtime({.RegisterTypes = Korvane::RegisterAllTypes,
                                 .Seed = static_cast<std::uint64_t>(now.count())});
        runtime.Boot();
        window.Run(runtime);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        engine::Log::WriteToStandardError({engine::LogLevel::Error, failure.what()});
        return EXIT_FAILURE;
    }
}
