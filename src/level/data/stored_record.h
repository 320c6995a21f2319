#pragma once

#include <optional>
#include <utility>

#include <fmt/core.h>

#include "config/prefs/kor_enum_ext.h"
#include "engine/log/log.h"
#include "level/data/tav_pref_keys.h"

namespace Korvane::HyperCasual::Data {

using Cache::Prefs::Model::TavPrefKeys;

/// A record that is kept in the preferences as JSON, under `Key`.
template <class T, TavPrefKeys Key>
class StoredRecord {
public:
    /// What the preferences hold now. A text that cannot be read is logged, and counts as none.
    static std::optional<T> Read() {
        try {
            return Engine::Data::Extensions::KorEnumExt::GetObject<T>(Key);
        } catch (const engine::DataError& error) {
            engine::Log::Error(fmt::format("Using the default in place of '{}'. {}",
                                           engine::Preferences::GetString(engine::EnumName(Key)),
                                           error.what()));
            return std::nullopt;
        }
    }

    /// When there is no record, `fallback` becomes it and is stored.
    void Load(T fallback) {
        value_ = Read();
        if (!value_) {
            value_ = std::move(fallback);
            Save();
        }
    }

    /// Loads the record if nobody has yet.
    T& Get(T fallback) {
        if (!value_) {
            Load(std::move(fallback));
        }
        return value_.value();
    }

    /// A record that was never loaded is left as it is stored.
    void Save() const {
        if (value_) {
            Engine::Data::Extensions::KorEnumExt::SetObject(Key, *value_);
        }
    }

private:
    std::optional<T> value_;
};

}  // namespace Korvane::HyperCasual::Data
