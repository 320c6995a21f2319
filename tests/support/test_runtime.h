#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "support/temp_directory.h"

namespace support {

/// A real runtime with no window, its own temporary directories and a log that can be read. No
/// scene is loaded at first. An error that is logged and not taken fails the test.
///
/// Assets are looked for among those the test wrote, then under `tests/`, then in the shipped ones.
class TestRuntime {
public:
    explicit TestRuntime(std::function<void(engine::TypeRegistry&)> registerTypes = {},
                         std::uint64_t seed = 1);
    ~TestRuntime();

    /// Quits and launches again, with the same files.
    void Relaunch();
    void Quit() { runtime_.reset(); }

    engine::Runtime& Runtime() { return runtime_.value(); }

    void Step(int frames = 1);
    void Advance(float seconds);

    /// Steps until `condition` holds; false if it does not within `seconds` of unscaled game time.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10.0f);

    /// The same for what another thread does, which takes real time and not game time.
    bool StepUntilThreadsDeliver(const std::function<bool()>& condition);

    /// Writes the file of the asset at `path`, such as "Prefabs/Crate".
    void WriteAsset(std::string_view path, std::string_view json);

    /// An instance of a template given as text. Throws when the text is bad.
    engine::Ref<engine::SceneObject> Spawn(std::string_view json);

    /// Loads a scene file at once, such as "scenes/fire" for `tests/scenes/fire.json`.
    void LoadScene(std::string_view path);

    /// A `T` on a new object.
    template <class T>
    engine::Ref<T> Add() {
        return engine::SceneObject::Create(engine::TypeOf<T>().Name)->template AddComponent<T>();
    }

    /// The messages logged at that level since they were last taken.
    std::vector<std::string> TakeLog(engine::LogLevel level);
    std::vector<std::string> TakeErrors() { return TakeLog(engine::LogLevel::Error); }
    std::vector<std::string> TakeWarnings() { return TakeLog(engine::LogLevel::Warning); }

    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    std::filesystem::path DataDirectory() const { return directory_.Path() / "data"; }

private:
    TempDirectory directory_;
    engine::RuntimeOptions options_;
    std::mutex logMutex_;
    std::vector<engine::LogEntry> log_;
    std::vector<std::string> openedUrls_;
    int spawnCount_ = 0;
    std::optional<engine::Runtime> runtime_;
};

}  // namespace support
