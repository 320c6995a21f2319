#pragma once

#include <string>
#include <string_view>

/// Small values that last across launches, in `prefs.json` in the persistent data directory. A key
/// that is missing, or holds a value of another type, reads as the default. A damaged file is moved
/// aside, and the spare copy of the last save takes its place. Main thread only.
namespace engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

float GetFloat(std::string_view key, float defaultValue = 0.0f);
void SetFloat(std::string_view key, float value);

std::string GetString(std::string_view key, std::string_view defaultValue = {});
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Also happens on pause and on quit. Touches no disk when nothing has changed. A failure is
/// logged, leaves the old file whole, and is tried again at the next save.
void Save();

}  // namespace engine::Preferences
