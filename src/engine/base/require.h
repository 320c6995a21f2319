#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace engine {

/// Throws an `ArgumentError` that names the value, unless it lies from `lowest` to `highest`.
template <class T>
void RequireInRange(std::string_view name, T value, T lowest, T highest) {
    if (!(value >= lowest && value <= highest)) {
        throw ArgumentError(
            fmt::format("{} must be from {} to {}, but is {}.", name, lowest, highest, value));
    }
}

}  // namespace engine
