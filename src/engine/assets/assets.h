#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

/// Assets by path: the file's place under `assets/`, without ".json". Each is read once and kept
/// for the launch. A bad file logs one error with the file and the place. Main thread only.
namespace engine::Assets {

Ref<Asset> Load(std::string_view path, const TypeInfo& type);
std::vector<Ref<Asset>> LoadAll(std::string_view folder, const TypeInfo& type);
std::vector<Ref<Asset>> Loaded(const TypeInfo& type);
Ref<Asset> Create(const TypeInfo& type);

/// Where a file that is not an asset lies, such as "Textures/Logo.png"; nothing when it is missing.
std::optional<std::filesystem::path> Locate(std::string_view file);

/// The text of the file at `path` with ".json" or ".txt"; nothing when there is neither.
std::optional<std::string> LoadText(std::string_view path);

/// Resolves references to assets by their paths, and writes them so.
class ReferencePolicy : public JsonPolicy {
public:
    Object& FindAsset(const TypeInfo& type, const JsonReader& json) override;
    void WriteReference(const Object& object, const JsonWriter& json) override;
};

namespace detail {

template <class T>
std::vector<Ref<T>> CastAll(const std::vector<Ref<Asset>>& assets) {
    std::vector<Ref<T>> result;
    result.reserve(assets.size());
    for (const Ref<Asset>& asset : assets) {
        result.push_back(asset.As<T>());
    }
    return result;
}

}  // namespace detail

/// Empty when the file is bad; also, with nothing logged, when it is missing or not a `T`.
template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, TypeOf<T>()).template As<T>();
}

/// Every `T` in the folder and below it, in order of path.
template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    return detail::CastAll<T>(LoadAll(folder, TypeOf<T>()));
}

/// Every `T` loaded or made so far, oldest first.
template <class T>
std::vector<Ref<T>> Loaded() {
    return detail::CastAll<T>(Loaded(TypeOf<T>()));
}

/// A new asset with no file, which lasts until `Destroy` or the end of the launch. For one that
/// ends with its user, own the result of `MakeObject` instead.
template <std::derived_from<Asset> T>
Ref<T> Create() {
    return Create(TypeOf<T>()).template As<T>();
}

}  // namespace engine::Assets
