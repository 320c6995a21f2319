#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "core/dorelik/extensions.h"
#include "engine/base/text_format.h"
#include "engine/log/log.h"

/// The engine's log with a line break after each message. A message is anything that can be
/// formatted, and a format is composite ("{0}-{1}"). Any thread may call the forms with no context.
namespace Dorelik::Logging::debug {

namespace detail {

std::string Line(const auto& message) {
    return Extensions::StringExt::AppendNewLineEnd(fmt::format("{}", message));
}

}  // namespace detail

void Log(const auto& message, const engine::Object* context = nullptr) {
    engine::Log::Info(detail::Line(message), context);
}

/// The one form that adds no line break.
void LogWarning(const auto& message) {
    engine::Log::Warning(fmt::format("{}", message));
}

void LogWarning(const auto& message, const engine::Object* context) {
    engine::Log::Warning(detail::Line(message), context);
}

void LogError(const auto& message, const engine::Object* context = nullptr) {
    engine::Log::Error(detail::Line(message), context);
}

void LogFormat(const engine::Object* context, std::string_view format, const auto&... args) {
    Log(engine::Format(format, args...), context);
}

void LogFormat(std::string_view format, const auto&... args) {
    Log(engine::Format(format, args...));
}

void LogWarningFormat(const engine::Object* context, std::string_view format, const auto&... args) {
    LogWarning(engine::Format(format, args...), context);
}

void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarning(engine::Format(format, args...), nullptr);
}

void LogErrorFormat(const engine::Object* context, std::string_view format, const auto&... args) {
    LogError(engine::Format(format, args...), context);
}

void LogErrorFormat(std::string_view format, const auto&... args) {
    LogError(engine::Format(format, args...));
}

inline void LogException(const std::exception& exception, const engine::Object* context = nullptr) {
    engine::Log::Exception(exception, context);
}

}  // namespace Dorelik::Logging::debug

/// The same operations, for lines that a shipped build leaves out: they all do nothing.
namespace Dorelik::Logging::DevelopmentBuild::debug {

/// The builds in which such lines are wanted.
inline constexpr std::string_view kEditorSymbol = "EDITOR";
inline constexpr std::string_view kDevelopmentBuildSymbol = "DEVELOPMENT_BUILD";

void Log(const auto&, const engine::Object* = nullptr) {}
void LogWarning(const auto&, const engine::Object* = nullptr) {}
void LogError(const auto&, const engine::Object* = nullptr) {}
void LogFormat(std::string_view, const auto&...) {}
void LogFormat(const engine::Object*, std::string_view, const auto&...) {}
void LogWarningFormat(std::string_view, const auto&...) {}
void LogWarningFormat(const engine::Object*, std::string_view, const auto&...) {}
void LogErrorFormat(std::string_view, const auto&...) {}
void LogErrorFormat(const engine::Object*, std::string_view, const auto&...) {}
inline void LogException(const std::exception&, const engine::Object* = nullptr) {}

}  // namespace Dorelik::Logging::DevelopmentBuild::debug
