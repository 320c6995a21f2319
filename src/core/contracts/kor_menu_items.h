#pragma once

#include <string_view>

/// Where the framework's entries go in an editor's menus.
namespace Korvane::KorMenuItems {

inline constexpr std::string_view Path = "Korvane";
inline constexpr std::string_view Path_ = "Korvane/";
inline constexpr std::string_view Seperator = "/";

}  // namespace Korvane::KorMenuItems

/// Where an application's entries go.
namespace Korvane::KorAppMenuItems {

inline constexpr std::string_view Path = "Korvane App";
inline constexpr std::string_view Path_ = "Korvane App/";

}  // namespace Korvane::KorAppMenuItems
