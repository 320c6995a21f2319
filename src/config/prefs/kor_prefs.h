#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

#include "core/utils/date_time.h"
#include "engine/reflect/enum_info.h"
#include "engine/storage/preferences.h"

/// The preference store, with keys of any type and with the values that it has no slot for. Nothing
/// here saves the store, other than `Save`. Main thread only.
namespace Korvane::Engine::Data::Configuration::Prefs::KorPrefs {

namespace detail {

/// An enumeration holds flags when its values can be combined.
template <class E>
concept Flags = requires(E value) {
    { value | value } -> std::same_as<E>;
};

/// The names of the flags in `value`, or its number when they do not add up to it.
std::string FlagNames(const engine::EnumInfo& enumType, int value);

template <class T>
std::string Render(const T& value) {
    if constexpr (!std::is_enum_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (Flags<T>) {
        return FlagNames(engine::EnumOf<T>(), static_cast<int>(value));
    } else {
        return engine::EnumName(value);
    }
}

}  // namespace detail

/// Any value, as the text that names its entry: a value of an enumeration by its name.
struct Key {
    template <class T>
    Key(const T& key) : Text(detail::Render(key)) {}

    std::string Text;
};

int GetInt(const Key& key, int defaultValue = 0);
void SetInt(const Key& key, int value);

float GetFloat(const Key& key, float defaultValue = 0.0f);
void SetFloat(const Key& key, float value);

std::string GetString(const Key& key, std::string_view defaultValue = {});
void SetString(const Key& key, std::string_view value);

bool HasKey(const Key& key);
void DeleteKey(const Key& key);

using engine::Preferences::Save;

bool GetBool(const Key& key, bool defaultValue = false);
void SetBool(const Key& key, bool value);

/// Throws `FormatError` for a stored text that does not parse.
DateTime GetDateTime(const Key& key, const DateTime& defaultValue = {});
void SetDateTime(const Key& key, const DateTime& value);

/// Throws `FormatError` for a stored text that does not parse.
engine::TimeSpan GetTimeSpan(const Key& key, engine::TimeSpan defaultValue = {});
void SetTimeSpan(const Key& key, engine::TimeSpan value);

/// Throws `ArgumentError` for a stored text that names no value of the enumeration.
int GetEnum(const Key& key, const engine::EnumInfo& enumType, int defaultValue);

template <class E>
requires std::is_enum_v<E> E GetEnum(const Key& key, E defaultValue = {}) {
    return static_cast<E>(GetEnum(key, engine::EnumOf<E>(), static_cast<int>(defaultValue)));
}

template <class E>
requires std::is_enum_v<E>
void SetEnum(const Key& key, E value) {
    SetString(key, detail::Render(value));
}

}  // namespace Korvane::Engine::Data::Configuration::Prefs::KorPrefs
