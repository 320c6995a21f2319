#include "services/store/app_version.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/base/errors.h"

namespace Korvane::Engine::Web::API::Store::Model {

AppVersion AppVersion::Parse(std::string_view text) {
    AppVersion version;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int& number : version.numbers_) {
        const auto [stop, error] = std::from_chars(next, end, number);
        if (error != std::errc() || *next == '-') {
            break;
        }
        if (stop == end && version.numbers_[1] != kMissing) {
            return version;
        }
        if (stop == end || *stop != '.') {
            break;
        }
        next = stop + 1;
    }
    throw engine::FormatError(
        fmt::format("'{}' is not a version: expected two to four numbers joined by dots.", text));
}

AppVersion AppVersion::Running() {
    return Parse(engine::Application::Current().Version);
}

std::string AppVersion::ToString() const {
    std::string text;
    for (const int number : numbers_) {
        if (number != kMissing) {
            text += fmt::format("{}{}", text.empty() ? "" : ".", number);
        }
    }
    return text;
}

}  // namespace Korvane::Engine::Web::API::Store::Model
