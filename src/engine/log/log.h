#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel Level = LogLevel::Info;
    std::string Message;
    /// The name of the object that the line is about, if any.
    std::string Context;
};

using LogSink = std::function<void(const LogEntry&)>;

/// Any thread may log; only the main thread may give a context.
namespace Log {

void Info(std::string_view message, const Object* context = nullptr);
void Warning(std::string_view message, const Object* context = nullptr);
void Error(std::string_view message, const Object* context = nullptr);

/// An error line made of the exception's class and text.
void Exception(const std::exception& exception, const Object* context = nullptr);

/// Sends this launch's lines to `sink`, one at a time, instead of to standard error.
void SetSink(LogSink sink);

void WriteToStandardError(const LogEntry& entry);

}  // namespace Log

/// The boundary around a callback: an exception is logged and goes no further.
/// Returns whether the callback finished.
template <class Callback>
bool Guarded(Callback&& callback, const Object* context = nullptr) {
    try {
        std::forward<Callback>(callback)();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, context);
        return false;
    }
}

}  // namespace engine
