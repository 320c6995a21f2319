/*
 * Puts a forgiving front on AssetLibrary: Load catches `DataError`, logs it and returns null, and
 * LoadAll goes through Load, so one bad file does not stop the rest. Create and the file lookups
 * pass straight to the library. ReferencePolicy turns asset references into paths and back.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/base/errors.h"
#include "engine/log/log.h"

namespace engine::Assets {

Ref<Asset> Load(std::string_view path, const TypeInfo& type) {
    AssetLibrary& library = AssetLibrary::Current();
    try {
        // A path that failed before returns null at once, without a second log entry.
        return library.HasFailed(path) ? nullptr : library.Load(path, type);
    } catch (const DataError& error) {
        library.NoteFailure(path);
        Log::Error(error.what());
        return nullptr;
    }
}

std::vector<Ref<Asset>> LoadAll(std::string_view folder, const TypeInfo& type) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& path : AssetLibrary::Current().PathsUnder(folder)) {
        if (const Ref<Asset> asset = Load(path, type)) {
            assets.push_back(asset);
        }
    }
    return assets;
}

std::vector<Ref<Asset>> Loaded(const TypeInfo& type) {
    std::vector<Ref<Asset>> assets;
    for (const auto& asset : AssetLibrary::Current().All()) {
        if (type.IsInstance(*asset)) {
            // Listed in the order of the library's own vector, to which new assets are appended.
            assets.emplace_back(asset.get());
        }
    }
    return assets;
}

Ref<Asset> Create(const TypeInfo& type) {
    return &AssetLibrary::Current().Create(type);
}

std::optional<std::filesystem::path> Locate(std::string_view file) {
    return AssetLibrary::Current().Locate(file);
}

std::optional<std::string> LoadText(std::string_view path) {
    const AssetLibrary& library = AssetLibrary::Current();
    auto text = library.ReadText(fmt::format("{}.json", path));
    // The ".json" file wins when both exist.
    return text ? text : library.ReadText(fmt::format("{}.txt", path));
}

Object& ReferencePolicy::FindAsset(const TypeInfo& type, const JsonReader& json) {
    // Only paths are accepted here, whereas Resolve would also take an asset spelled out in place.
    if (!json.IsText()) {
        json.FailExpecting("the path of a " + type.Name);
    }
    return AssetLibrary::Current().Resolve(type, json);
}

void ReferencePolicy::WriteReference(const Object& object, const JsonWriter& json) {
    const auto* asset = dynamic_cast<const Asset*>(&object);
    if (asset && !asset->AssetPath().empty()) {
        json.Text(asset->AssetPath());
    } else {
        // An asset made at run time has no path to write, so the reference is written as null.
        json.Null();
    }
}

}  // namespace engine::Assets
