#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

/// Finds, reads and owns the launch's assets. It throws `DataError` where `Assets` logs.
class AssetLibrary {
public:
    static AssetLibrary& Current();

    /// Searched in order.
    void SetDirectories(std::vector<std::filesystem::path> directories);
    std::optional<std::filesystem::path> Locate(std::string_view file) const;
    std::optional<std::string> ReadText(std::string_view file) const;
    std::vector<std::string> PathsUnder(std::string_view folder) const;

    /// The text of the asset's file; nothing when there is no such file.
    std::optional<JsonReader> Parse(std::string_view path);
    /// The same for the path that `reference` holds, which must lead to a file.
    JsonReader Follow(const JsonReader& reference);

    /// Null when there is no such file, or it is not a `type`.
    Asset* Load(std::string_view path, const TypeInfo& type);
    /// The asset that a field names by its path, or spells out.
    Asset& Resolve(const TypeInfo& type, const JsonReader& json);
    Asset& Create(const TypeInfo& type);

    /// Whether `path` has already been found bad, and said so.
    bool HasFailed(std::string_view path) const { return failures_.contains(path); }
    void NoteFailure(std::string_view path) { failures_.emplace(path); }

    const std::vector<std::unique_ptr<Asset>>& All() const { return assets_; }
    void Remove(Asset& asset);
    void DisableAll();

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    /// `json` and the assets it is "From", the furthest first.
    std::vector<JsonReader> Lineage(const JsonReader& json);
    const TypeInfo& TypeOfAsset(const JsonReader& json, const TypeInfo& unlessNamed);
    Asset& Add(const TypeInfo& type);
    void Read(Asset& asset, const JsonReader& json);

    std::vector<std::filesystem::path> directories_;
    ByName<std::unique_ptr<JsonDocument>> documents_;
    /// By path, or for an asset spelled out in place by its type and text.
    ByName<Ref<Asset>> known_;
    std::set<std::string, std::less<>> failures_;
    std::vector<std::unique_ptr<Asset>> assets_;
};

}  // namespace engine
