#pragma once

#include <optional>
#include <string>

#include "config/prefs/kor_prefs.h"
#include "engine/serialization/json_serializer.h"

/// Preferences keyed by a value of an enumeration, and whole records kept under such a key as JSON.
namespace Korvane::Engine::Data::Extensions::KorEnumExt {

using Configuration::Prefs::KorPrefs::DeleteKey;
using Configuration::Prefs::KorPrefs::GetBool;
using Configuration::Prefs::KorPrefs::GetDateTime;
using Configuration::Prefs::KorPrefs::GetEnum;
using Configuration::Prefs::KorPrefs::GetFloat;
using Configuration::Prefs::KorPrefs::GetInt;
using Configuration::Prefs::KorPrefs::GetTimeSpan;
using Configuration::Prefs::KorPrefs::HasKey;
using Configuration::Prefs::KorPrefs::Key;
using Configuration::Prefs::KorPrefs::SetBool;
using Configuration::Prefs::KorPrefs::SetDateTime;
using Configuration::Prefs::KorPrefs::SetEnum;
using Configuration::Prefs::KorPrefs::SetFloat;
using Configuration::Prefs::KorPrefs::SetInt;
using Configuration::Prefs::KorPrefs::SetString;
using Configuration::Prefs::KorPrefs::SetTimeSpan;

/// Nothing when the entry is missing or empty. Throws `DataError` when it does not fit the class.
inline engine::AnyRecord GetObject(const Key& src, const engine::TypeInfo& type) {
    return engine::JsonSerializer::Deserialize(engine::Preferences::GetString(src.Text), type,
                                               src.Text);
}

template <class T>
std::optional<T> GetObject(const Key& src) {
    return engine::JsonSerializer::Deserialize<T>(engine::Preferences::GetString(src.Text),
                                                  src.Text);
}

template <class T>
void SetObject(const Key& src, const T& value) {
    SetString(src, engine::JsonSerializer::Serialize(value));
}

}  // namespace Korvane::Engine::Data::Extensions::KorEnumExt
