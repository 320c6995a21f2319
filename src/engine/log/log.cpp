/*
 * Builds an entry from each message and hands it to the launch's sink, or straight to standard
 * error when no launch is running. The sink and its lock are per-launch state, so a replaced sink
 * lasts no longer than that state.
 */
#include "engine/log/log.h"

#include <cstdio>
#include <mutex>

#include <fmt/core.h>

#include "engine/base/launch.h"
#include "engine/base/object.h"
#include "engine/base/type_name.h"

namespace engine::Log {

namespace {

struct Output {
    // Recursive, so that a sink that logs in turn does not deadlock on its own thread.
    std::recursive_mutex Mutex;
    LogSink Sink = WriteToStandardError;
};

void Write(LogLevel level, std::string_view message, const Object* context) {
    const LogEntry entry{level, std::string(message), context ? context->DebugName() : ""};
    // Comes before the per-launch state is touched, so logging also works outside a launch.
    if (!Launch::IsRunning()) {
        WriteToStandardError(entry);
        return;
    }
    Output& output = PerLaunch<Output>();
    const std::scoped_lock lock(output.Mutex);
    output.Sink(entry);
}

}  // namespace

void Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}

void Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}

void Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Exception(const std::exception& exception, const Object* context) {
    Error(fmt::format("{}: {}", QualifiedName(typeid(exception)), exception.what()), context);
}

void SetSink(LogSink sink) {
    Output& output = PerLaunch<Output>();
    const std::scoped_lock lock(output.Mutex);
    output.Sink = std::move(sink);
}

void WriteToStandardError(const LogEntry& entry) {
    std::string line = entry.Level == LogLevel::Error     ? "error: "
                       : entry.Level == LogLevel::Warning ? "warning: "
                                                          : "";
    if (!entry.Context.empty()) {
        line += fmt::format("[{}] ", entry.Context);
    }
    line += entry.Message;
    if (!line.ends_with('\n')) {
        line += '\n';
    }
    // Writing the finished line in one call keeps lines from several threads from mixing.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace engine::Log
