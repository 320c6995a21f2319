/*
 * Holds typed values in memory, keyed by name, and carries them to and from one JSON file. The
 * free functions at the end pass their calls to the `Store` that `PerLaunch` gives. Its
 * constructor loads the file into `entries_`; getters and setters then work on that map alone, and
 * the disk waits for `Save`. `Set` and `Delete` raise `isChanged_`, without which `Save` returns
 * at once. After a good save the same text goes to the spare file, which is read only when loading
 * the main one throws.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <fstream>
#include <map>
#include <variant>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"

namespace engine::Preferences {

namespace {

/// A stored value that no getter reads. It is written back as it was found.
struct ForeignValue {
    std::string Json;

    // `Set` compares whole variants, which needs equality on each alternative.
    bool operator==(const ForeignValue&) const = default;
};

using Value = std::variant<int, float, std::string, ForeignValue>;
using Entries = std::map<std::string, Value, std::less<>>;

Value ReadEntry(const JsonReader& json) {
    if (json.IsText()) {
        return json.Text();
    }
    if (json.IsInteger()) {
        // An integer beyond the range of `int`, such as 3000000000, differs from its saturated
        // self. It then skips the float branch too, which would lose digits, and is kept as
        // foreign.
        if (SaturateToInt(json.Number()) == json.Number()) {
            return ReadAs<int>(json);
        }
    } else if (json.IsNumber() && std::isfinite(static_cast<float>(json.Number()))) {
        return static_cast<float>(json.Number());
    }
    return ForeignValue{json.Dump()};
}

struct EntryWriter {
    JsonWriter Json;

    void operator()(const auto& value) const { WriteValue(value, Json); }
    void operator()(const ForeignValue& value) const {
        // Parsed again, so that it is written as the JSON it was and not as a quoted string.
        Json.Value(JsonDocument(value.Json, "A preference").Reader());
    }
};

/// Empty when there is no such file. Throws `Error` when it is damaged.
Entries ReadEntries(const std::filesystem::path& file) {
    Entries entries;
    if (const auto text = ReadFile(file)) {
        const JsonDocument document(*text, file.string());
        for (const auto& [key, json] : document.Reader().Members()) {
            entries.emplace(key, ReadEntry(json));
        }
    }
    return entries;
}

std::string ToText(const Entries& entries) {
    JsonDocument document;
    const JsonWriter json = document.Writer();
    // Makes the root an object even with no entries, since `ReadEntries` asks it for members.
    json.EmptyObject();
    for (const auto& [key, value] : entries) {
        std::visit(EntryWriter{json.Member(key)}, value);
    }
    return document.Reader().Dump();
}

class Store {
public:
    // A missing file is no error: it gives no entries, and the spare is not consulted.
    Store() {
        try {
            entries_ = ReadEntries(file_);
        } catch (const Error& damage) {
            Recover(damage);
        }
    }

    // Also true for a foreign value, although each getter gives its default for that key.
    bool Has(std::string_view key) const { return entries_.contains(key); }

    // `T` comes from the default and must be the stored alternative itself: an `int` 3 read with a
    // `float` default gives the default, not 3.0.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto entry = entries_.find(key);
        const T* value = entry == entries_.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : defaultValue;
    }

    void Set(std::string_view key, const Value& value) {
        const auto [entry, isNew] = entries_.try_emplace(std::string(key), value);
        // Variants of different types are unequal, so `int` 1 over `float` 1.0 counts as a change.
        // Setting an equal value leaves the flag alone.
        if (isNew || entry->second != value) {
            entry->second = value;
            isChanged_ = true;
        }
    }

    // With `|=`, deleting a missing key does not wipe out an earlier unsaved change.
    void Delete(std::string_view key) { isChanged_ |= entries_.erase(std::string(key)) > 0; }

    void Save() {
        if (!isChanged_) {
            return;
        }
        try {
            if (isDamagedFileInPlace_) {
                MoveAside(file_);
                // Cleared before the write, so that a retry after a failed write does not move the
                // file a second time.
                isDamagedFileInPlace_ = false;
            }
            const std::string text = ToText(entries_);
            WriteFileAtomically(file_, text);
            // Reached only when the write did not throw; otherwise the flag stays up and the next
            // save tries again.
            isChanged_ = false;
            // A plain write will do: a crash that tears the spare finds the file itself safe.
            std::ofstream(spare_, std::ios::binary) << text;
        } catch (const Error& error) {
            Log::Error(fmt::format("The preferences were not saved. {}", error.what()));
        }
    }

private:
    void Recover(const Error& damage) {
        try {
            entries_ = ReadEntries(spare_);
        } catch (const Error&) {
            entries_.clear();
        }
        Log::Error(fmt::format("The preferences are damaged and are moved aside; {}. {}",
                               entries_.empty() ? "starting afresh" : "using the last good copy",
                               damage.what()));
        isDamagedFileInPlace_ = true;
        // Forces the save although nothing was set, so that a usable main file is back in place at
        // once.
        isChanged_ = true;
        Save();
    }

    // Must stay declared before `spare_`, which is built from it: `prefs.json` gives
    // `prefs.json.bak`.
    std::filesystem::path file_ = Application::Current().PersistentDataPath / "prefs.json";
    std::filesystem::path spare_ = std::filesystem::path(file_) += ".bak";
    Entries entries_;
    bool isChanged_ = false;
    bool isDamagedFileInPlace_ = false;
};

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    return PerLaunch<Store>().Get(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    PerLaunch<Store>().Set(key, value);
}

float GetFloat(std::string_view key, float defaultValue) {
    return PerLaunch<Store>().Get(key, defaultValue);
}

void SetFloat(std::string_view key, float value) {
    PerLaunch<Store>().Set(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    return PerLaunch<Store>().Get(key, std::string(defaultValue));
}

void SetString(std::string_view key, std::string_view value) {
    PerLaunch<Store>().Set(key, std::string(value));
}

bool HasKey(std::string_view key) {
    return PerLaunch<Store>().Has(key);
}

void DeleteKey(std::string_view key) {
    PerLaunch<Store>().Delete(key);
}

void Save() {
    PerLaunch<Store>().Save();
}

}  // namespace engine::Preferences
