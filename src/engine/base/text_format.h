#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace engine {

std::string FormatComposite(std::string_view format, fmt::format_args arguments);

/// Fills a format that is only known at run time, such as "Level {0}"; doubled braces come out
/// single. Throws `FormatError` for a stray brace or a missing argument.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatComposite(format, fmt::make_format_args(arguments...));
}

}  // namespace engine
