/*
 * Launches the engine for a test, steps it by frames or by seconds, and gathers what it logs and
 * which URLs it opens. The constructor fills options_ once and Relaunch builds each runtime from
 * it, so files, seed and log sink carry over. Entries reach log_ through the sink under logMutex_,
 * and TakeLog moves them out by level. The destructor turns each error still there into a test
 * failure.
 */
#include "support/test_runtime.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/base/time.h"

namespace support {

namespace {

// Rounds, as the float quotient may fall just short of a whole number: 59.99999 gives 60 frames,
// where the bare cast would give 59.
int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / engine::Time::kStep));
}

}  // namespace

TestRuntime::TestRuntime(std::function<void(engine::TypeRegistry&)> registerTypes,
                         std::uint64_t seed) {
    options_.RegisterTypes = std::move(registerTypes);
    // WriteAsset writes to the first entry, so the temporary directory must stay in front.
    options_.ExtraAssetDirectories = {directory_.Path() / "assets",
                                      engine::Runtime::ShippedAssets().parent_path() / "tests"};
    options_.PersistentDataPath = DataDirectory();
    options_.Seed = seed;
    options_.Sink = [this](const engine::LogEntry& entry) {
        const std::scoped_lock lock(logMutex_);
        log_.push_back(entry);
    };
    std::filesystem::create_directories(DataDirectory());
    Relaunch();
}

TestRuntime::~TestRuntime() {
    // Quits first, so that errors logged while the runtime shuts down are counted too, and nothing
    // calls the sink while log_ is read without the lock.
    Quit();
    for (const engine::LogEntry& entry : log_) {
        if (entry.Level == engine::LogLevel::Error) {
            ADD_FAILURE() << "Logged an error: " << entry.Message << " " << entry.Context;
        }
    }
}

void TestRuntime::Relaunch() {
    Quit();
    runtime_.emplace(options_);
    engine::Application::Current().UrlOpener = [this](const std::string& url) {
        openedUrls_.push_back(url);
        return true;
    };
}

void TestRuntime::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Runtime().Step();
    }
}

void TestRuntime::Advance(float seconds) {
    Step(FramesIn(seconds));
}

bool TestRuntime::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again after the last: 3 frames allow 3
    // steps and 4 tests, and 0 frames one test and no step. The count must not start below zero,
    // since only an exact zero ends it.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool TestRuntime::StepUntilThreadsDeliver(const std::function<bool()>& condition) {
    // Only there so that a fault fails the test instead of hanging it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) {
            return false;
        }
        Step();
        std::this_thread::yield();
    }
    return true;
}

void TestRuntime::WriteAsset(std::string_view path, std::string_view json) {
    WriteFile(options_.ExtraAssetDirectories.front() / fmt::format("{}.json", path), json);
}

engine::Ref<engine::SceneObject> TestRuntime::Spawn(std::string_view json) {
    // A new name for each text, Spawned1, Spawned2 and so on, so that no two share an asset path.
    const std::string path = fmt::format("Spawned{}", ++spawnCount_);
    WriteAsset(path, json);
    const auto spawned = engine::Assets::Load<engine::Template>(path);
    // Taking the errors for the message also clears them, so a test that expects this exception
    // does not fail in the destructor as well.
    if (!spawned) {
        throw std::runtime_error(fmt::format("{}", fmt::join(TakeErrors(), "\n")));
    }
    return spawned->Instantiate();
}

void TestRuntime::LoadScene(std::string_view path) {
    engine::Scenes::Load(path);
    engine::Scenes::ApplyPending();
}

std::vector<std::string> TestRuntime::TakeLog(engine::LogLevel level) {
    const std::scoped_lock lock(logMutex_);
    std::vector<std::string> messages;
    std::erase_if(log_, [&](const engine::LogEntry& entry) {
        if (entry.Level == level) {
            messages.push_back(entry.Message);
        }
        return entry.Level == level;
    });
    return messages;
}

}  // namespace support
