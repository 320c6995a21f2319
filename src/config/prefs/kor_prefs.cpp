/*
 * Turns typed values into the ints, floats and strings that the engine's preference store holds,
 * and back. Flags of true and false go through the int calls, while dates, time spans and
 * enumerations go through the string calls. For those text kinds an empty entry reads like a
 * missing one and gives the default. `FlagNames` writes what `ParseEnum` reads, so both must keep
 * to the same separator and to the fallback of a plain number.
 */
#include "config/prefs/kor_prefs.h"

#include <charconv>
#include <optional>
#include <ranges>

#include "engine/base/errors.h"

namespace Korvane::Engine::Data::Configuration::Prefs::KorPrefs {

namespace {

constexpr std::string_view kFlagSeparator = ", ";

/// From a number, a name, or several names of flags.
std::optional<int> ParseEnum(const engine::EnumInfo& enumType, std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // A text that starts as a number must be one to its end: "3" gives 3 even if no entry has that
    // value, while "3x" is refused and not tried as a name.
    if (const auto [stop, error] = std::from_chars(text.data(), end, value); error == std::errc()) {
        return stop == end ? std::optional(value) : std::nullopt;
    }
    // With Read = 1 and Write = 2, "Read, Write" gives 3. A single name is just one piece, and one
    // unknown name refuses the whole text.
    for (const auto name : std::views::split(text, kFlagSeparator)) {
        const auto flag = enumType.ValueOf(std::string_view(name.begin(), name.end()));
        if (!flag) {
            return std::nullopt;
        }
        value |= *flag;
    }
    return value;
}

}  // namespace

std::string detail::FlagNames(const engine::EnumInfo& enumType, int value) {
    // An entry that matches exactly wins, so a named combination or a named zero is kept under its
    // own name.
    if (const std::string_view name = enumType.NameOf(value); !name.empty()) {
        return std::string(name);
    }
    std::string names;
    int rest = value;
    // Goes from the last entry to the first, each match taking its bits out of `rest`. With Read =
    // 1, Write = 2, ReadWrite = 3 and Run = 4 in that order, 7 takes Run, then ReadWrite, and
    // gives "ReadWrite, Run": putting names in front restores the entry order.
    for (const auto& [name, flag] : enumType.Entries | std::views::reverse) {
        // A zero entry would match whatever is left, so it is passed over.
        if (flag != 0 && (rest & flag) == flag) {
            rest &= ~flag;
            names = fmt::format("{}{}{}", name, names.empty() ? "" : kFlagSeparator, names);
        }
    }
    // Bits that no entry covers turn the whole value into its number, as does a zero without a
    // name, and `ParseEnum` can read that back.
    return rest == 0 && !names.empty() ? names : std::to_string(value);
}

int GetInt(const Key& key, int defaultValue) {
    return engine::Preferences::GetInt(key.Text, defaultValue);
}

void SetInt(const Key& key, int value) {
    engine::Preferences::SetInt(key.Text, value);
}

float GetFloat(const Key& key, float defaultValue) {
    return engine::Preferences::GetFloat(key.Text, defaultValue);
}

void SetFloat(const Key& key, float value) {
    engine::Preferences::SetFloat(key.Text, value);
}

std::string GetString(const Key& key, std::string_view defaultValue) {
    return engine::Preferences::GetString(key.Text, defaultValue);
}

void SetString(const Key& key, std::string_view value) {
    engine::Preferences::SetString(key.Text, value);
}

bool HasKey(const Key& key) {
    return engine::Preferences::HasKey(key.Text);
}

void DeleteKey(const Key& key) {
    engine::Preferences::DeleteKey(key.Text);
}

bool GetBool(const Key& key, bool defaultValue) {
    // A missing int reads as 0, which would pass for a stored false, so the key is looked up
    // first.
    return HasKey(key) ? GetInt(key) != 0 : defaultValue;
}

void SetBool(const Key& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

DateTime GetDateTime(const Key& key, const DateTime& defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : ParseDateTime(text);
}

void SetDateTime(const Key& key, const DateTime& value) {
    SetString(key, ToText(value));
}

engine::TimeSpan GetTimeSpan(const Key& key, engine::TimeSpan defaultValue) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : ParseTimeSpan(text);
}

void SetTimeSpan(const Key& key, engine::TimeSpan value) {
    SetString(key, ToText(value));
}

int GetEnum(const Key& key, const engine::EnumInfo& enumType, int defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) {
        return defaultValue;
    }
    if (const auto value = ParseEnum(enumType, text)) {
        return *value;
    }
    throw engine::ArgumentError(fmt::format("'{}' is no value of {}.", text, enumType.FullName));
}

}  // namespace Korvane::Engine::Data::Configuration::Prefs::KorPrefs
