#pragma once

#include <functional>
#include <string>

namespace Korvane::RandomUserApi {

using ErrorHandler = std::function<void(const std::string&)>;

inline constexpr float kDefaultWaitSeconds = 0.25f;
/// As the wait between two pictures: none at all.
inline constexpr float kNoWait = -1.0f;

}  // namespace Korvane::RandomUserApi
