/*
 * Turns each event into a JSON object and appends it to a local file. The event methods pass
 * `Record` a function that adds their own members after the common ones, and `Record` hands the
 * finished line to `Append`, which rotates the file and writes. Timers are kept in memory only,
 * and `StopTimer` returns their total without recording an event.
 */
#include "sdk/analytics/local_analytics.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <utility>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/base/time.h"
#include "engine/log/log.h"

namespace sdk {

namespace {

double Now() {
    return engine::Time::Now(engine::TimeMode::Unscaled);
}

std::int64_t SecondsSinceEpoch() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

}  // namespace

void LocalAnalytics::Initialize() {
    Record("launch", [](const engine::JsonWriter& json) {
        json.Member("version").Text(engine::Application::Current().Version);
    });
}

void LocalAnalytics::NewAdEvent(const AdEvent& event) {
    // Capturing by reference works because `Record` calls the function before it returns.
    Record("ad", [&](const engine::JsonWriter& json) {
        json.Member("action").Text(engine::EnumName(event.Action));
        json.Member("type").Text(engine::EnumName(event.Type));
        json.Member("provider").Text(event.Provider);
        json.Member("placement").Text(event.Placement);
        if (event.Duration) {
            json.Member("duration").Integer(*event.Duration);
        }
        if (event.NoAdReason) {
            json.Member("reason").Text(engine::EnumName(*event.NoAdReason));
        }
    });
}

void LocalAnalytics::NewDesignEvent(const std::string& name, std::optional<float> value) {
    Record("design", [&](const engine::JsonWriter& json) {
        json.Member("name").Text(name);
        if (value) {
            json.Member("value").Float(*value);
        }
    });
}

void LocalAnalytics::NewProgressionEvent(GAProgressionStatus status, const std::string& progression,
                                         std::optional<int> score) {
    Record("progression", [&](const engine::JsonWriter& json) {
        json.Member("status").Text(engine::EnumName(status));
        json.Member("name").Text(progression);
        if (score) {
            json.Member("score").Integer(*score);
        }
    });
}

// Starting a key again discards the time it had counted.
void LocalAnalytics::StartTimer(const std::string& key) {
    timers_[key] = {.RunningSince = Now()};
}

void LocalAnalytics::PauseTimer(const std::string& key) {
    if (const auto found = timers_.find(key); found != timers_.end()) {
        Stopwatch& timer = found->second;
        // Moves the running stretch into `Counted`. A timer that is already paused takes the
        // current time as its start and so adds practically nothing.
        timer.Counted += Now() - timer.RunningSince.value_or(Now());
        timer.RunningSince.reset();
    }
}

void LocalAnalytics::ResumeTimer(const std::string& key) {
    if (const auto found = timers_.find(key); found != timers_.end()) {
        // A timer that is still running keeps its start, so an extra resume loses no time.
        found->second.RunningSince = found->second.RunningSince.value_or(Now());
    }
}

// Pausing first counts the stretch still running; extracting then forgets the key. Started at 10
// s, paused at 12.5, resumed at 20 and stopped at 21, a timer counts 2.5 + 1 seconds and returns
// 3500. An unknown key yields an empty node and 0.
std::int64_t LocalAnalytics::StopTimer(const std::string& key) {
    PauseTimer(key);
    const auto timer = timers_.extract(key);
    return timer ? std::llround(timer.mapped().Counted * 1000.0) : 0;
}

void LocalAnalytics::Record(std::string_view category,
                            const std::function<void(const engine::JsonWriter&)>& writeDetails) {
    engine::JsonDocument event;
    const engine::JsonWriter json = event.Writer();
    json.EmptyObject();
    json.Member("time").Integer(SecondsSinceEpoch());
    if (!userId_.empty()) {
        json.Member("user").Text(userId_);
    }
    json.Member("event").Text(category);
    writeDetails(json);
    Append(event.Reader().Dump() + '\n');
}

void LocalAnalytics::Append(const std::string& line) {
    const std::filesystem::path& directory = engine::Application::Current().PersistentDataPath;
    const std::filesystem::path file = directory / kFile;

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On the first run there is no file to measure, so the directory is made instead.
    // `create_directories` clears `error` when it succeeds, which lets the write below go ahead.
    if (error) {
        std::filesystem::create_directories(directory, error);
    } else if (size + line.size() > kMaxFileBytes) {
        // The limit is 262144 bytes: with 262100 in the file, a line of 100 goes to a new file. If
        // the rename fails, `error` stops the write, so the file does not outgrow its limit.
        std::filesystem::rename(file, directory / kPreviousFile, error);
    }

    // The flush brings a failed write to light before the stream is tested.
    const bool isWritten = !error && std::ofstream(file, std::ios::app | std::ios::binary)
                                         << line << std::flush;
    // `hasWarned_` is touched only after a failure, so one warning is logged however many events
    // are lost.
    if (!isWritten && !std::exchange(hasWarned_, true)) {
        engine::Log::Warning(fmt::format("Analytics cannot be written to {}.", file.string()));
    }
}

}  // namespace sdk
