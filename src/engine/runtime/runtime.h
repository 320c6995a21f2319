#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"

namespace engine {

struct RuntimeOptions {
    /// Registers the types of the floors above the engine.
    std::function<void(TypeRegistry&)> RegisterTypes;

    /// Searched, in order, before the shipped assets.
    std::vector<std::filesystem::path> ExtraAssetDirectories;

    /// Where saves go. When empty, the platform's place for the application's preferences.
    std::filesystem::path PersistentDataPath;

    std::uint64_t Seed = 0;

    /// When empty, lines go to standard error.
    LogSink Sink;
};

/// One launch of the application: it owns every facility and runs the frame. A new one on the same
/// data directory is a restart. It needs no window, graphics or sound.
class Runtime {
public:
    /// Throws `Error` when the application settings cannot be read.
    explicit Runtime(const RuntimeOptions& options);

    /// Quits: components hear of it, everything is destroyed, and the preferences are saved.
    ~Runtime();

    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The `assets/` directory that belongs to the running program.
    static std::filesystem::path ShippedAssets();

    /// Reads every scene of the build list, so that a bad file shows at launch and no later change
    /// of scene waits for the disk, and loads the first.
    void Boot();

    /// Runs one frame of 1/60 s.
    void Step();

    void SetPaused(bool isPaused);

private:
    Launch launch_;
    bool isPaused_ = false;
};

}  // namespace engine
