#pragma once

namespace Korvane::HyperCasual::Data::Cache::Prefs::Model {

/// A value's name is its preference key.
enum class TavPrefKeys { LevelInfo, UserInfo, CurrentLevel, UnlockedMaxLevel };

}  // namespace Korvane::HyperCasual::Data::Cache::Prefs::Model
