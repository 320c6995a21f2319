/*
 * Turns asset paths and spelled-out JSON into objects that `assets_` owns. Load and Resolve settle
 * on a type, create the object through Add, enter it in `known_` and only then let Read fill it.
 * References met while reading come back into Resolve through AssetFilePolicy. Parsed files stay
 * in `documents_` for later lookups, and SetDirectories has to come first, because with no
 * directories no file is found.
 */
#include "engine/assets/asset_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Counts the "From" steps that Lineage follows: the 16th is still taken and a 17th fails, which is
// how a ring of files ends.
constexpr std::size_t kLongestLineage = 16;

/// Besides naming an asset, a data file may spell one out in place.
class AssetFilePolicy : public Assets::ReferencePolicy {
public:
    Object& FindAsset(const TypeInfo& type, const JsonReader& json) override {
        return AssetLibrary::Current().Resolve(type, json);
    }
};

// An absolute path would replace the directory it is appended to. ".." is compared with whole path
// components, so "a/../b" is refused while "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::ranges::find(path, "..") == path.end();
}

}  // namespace

AssetLibrary& AssetLibrary::Current() {
    return PerLaunch<AssetLibrary>();
}

void AssetLibrary::SetDirectories(std::vector<fs::path> directories) {
    directories_ = std::move(directories);
}

std::optional<fs::path> AssetLibrary::Locate(std::string_view file) const {
    for (const fs::path& directory : directories_) {
        std::error_code unreadable;
        // The error code overload makes a missing file count as false instead of throwing, so the
        // search goes on to the next directory.
        if (StaysInside(file) && fs::is_regular_file(directory / file, unreadable)) {
            return directory / file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> AssetLibrary::ReadText(std::string_view file) const {
    const auto location = Locate(file);
    if (!location) {
        return std::nullopt;
    }
    const std::ifstream stream(*location, std::ios::binary);
    if (!stream) {
        // A file that exists but cannot be opened is an error, unlike a missing one, which gives
        // nothing.
        throw DataError(fmt::format("{}: cannot be read", location->string()));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> AssetLibrary::PathsUnder(std::string_view folder) const {
    // The set sorts the paths and merges a file that several directories hold into one entry.
    std::set<std::string> paths;
    for (const fs::path& directory : directories_) {
        std::error_code missing;
        for (const auto& entry : fs::recursive_directory_iterator(directory / folder, missing)) {
            // Relative to the directory and not to `folder`, so that "Data/SO_Player.json" gives
            // "Data/SO_Player", the form that Load takes.
            if (fs::path path = entry.path().lexically_relative(directory);
                path.extension() == ".json") {
                paths.insert(path.replace_extension().generic_string());
            }
        }
    }
    paths.erase(std::string(Application::kSettingsPath));
    return {paths.begin(), paths.end()};
}

std::optional<JsonReader> AssetLibrary::Parse(std::string_view path) {
    auto found = documents_.find(path);
    // A missing file is not remembered and is looked for again at the next call; a parsed one is
    // not read from disk again.
    if (found == documents_.end()) {
        const std::string file = fmt::format("{}.json", path);
        const auto text = ReadText(file);
        if (!text) {
            return std::nullopt;
        }
        found = documents_.emplace(path, std::make_unique<JsonDocument>(*text, file)).first;
    }
    return found->second->Reader(PerLaunch<AssetFilePolicy>());
}

JsonReader AssetLibrary::Follow(const JsonReader& reference) {
    if (const auto file = Parse(reference.Text())) {
        return *file;
    }
    reference.Fail(fmt::format("there is no asset '{}'", reference.Text()));
}

Asset* AssetLibrary::Load(std::string_view path, const TypeInfo& type) {
    // An entry whose Ref is empty does not count as loaded, and the asset is then made again from
    // the parsed document.
    if (const auto found = known_.find(path); found != known_.end() && found->second) {
        return type.IsInstance(*found->second) ? found->second.Get() : nullptr;
    }
    const auto json = Parse(path);
    if (!json) {
        return nullptr;
    }
    // A file whose lineage names no "Type" is taken for a Template.
    const TypeInfo& actual = TypeOfAsset(*json, TypeOf<Template>());
    if (!actual.IsA(type)) {
        return nullptr;
    }
    // Known before it is read, so that assets can refer to each other in a ring.
    Asset& asset = Add(actual);
    asset.path_ = path;
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path becomes the name.
    asset.name_ = path.substr(path.rfind('/') + 1);
    known_[asset.path_] = &asset;
    Read(asset, *json);
    return &asset;
}

Asset& AssetLibrary::Resolve(const TypeInfo& type, const JsonReader& json) {
    if (json.IsText()) {
        // Fails if the file is missing, so a null from Load below can only mean that the type is
        // wrong.
        Follow(json);
        if (Asset* asset = Load(json.Text(), type)) {
            return *asset;
        }
        json.Fail(fmt::format("'{}' is not a {}", json.Text(), type.Name));
    }
    if (!json.IsObject()) {
        json.FailExpecting("a " + type.Name + " or its path");
    }
    // The same text asked for as the same type shares one asset. The reference stays valid while
    // nested assets add entries, as map nodes do not move.
    Ref<Asset>& known = known_[type.FullName + json.Dump()];
    if (!known) {
        const TypeInfo& actual = TypeOfAsset(json, type);
        // TypeOfAsset checks only a type that the text names; when it falls back to `type`, that
        // one may still be abstract.
        if (!actual.IsA(type) || actual.IsAbstract || !actual.ObjectFactory) {
            json.FailExpecting("a " + type.Name);
        }
        known = &Add(actual);
        known->name_ = actual.Name;
        // The reader comes with its caller's policy. Swapping it lets fields of this asset spell
        // out further assets in place.
        Read(*known, json.With(PerLaunch<AssetFilePolicy>()));
    }
    return *known;
}

Asset& AssetLibrary::Create(const TypeInfo& type) {
    Asset& asset = Add(type);
    Guarded([&] { asset.HandleCreated(); }, &asset);
    return asset;
}

void AssetLibrary::Remove(Asset& asset) {
    const auto find = [&] {
        return std::ranges::find(assets_, &asset, &std::unique_ptr<Asset>::get);
    };
    if (const auto owner = find(); owner != assets_.end()) {
        // Taken off the list before the hook runs, so a nested Remove of the same asset finds
        // nothing, while `removed` keeps the object alive until the hook is done. An asset that is
        // not on the list is left alone.
        const std::unique_ptr<Asset> removed = std::move(*owner);
        assets_.erase(owner);
        Guarded([&] { asset.HandleDisabled(); }, &asset);
    }
}

void AssetLibrary::DisableAll() {
    // By index, since a disabled asset may create another.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < assets_.size(); ++i) {
        // Assets stay owned here; they are disabled, not destroyed. The size is read anew on each
        // pass, so one created by a hook gets its turn too.
        Guarded([&] { assets_[i]->HandleDisabled(); });
    }
}

std::vector<JsonReader> AssetLibrary::Lineage(const JsonReader& json) {
    std::vector<JsonReader> lineage = {json};
    while (const auto from = lineage.front().Find("From")) {
        if (lineage.size() > kLongestLineage) {
            json.Fail("the asset is made from itself");
        }
        // Put in front, so C from B from A grows from {C} to {B, C} to {A, B, C}.
        lineage.insert(lineage.begin(), Follow(*from));
    }
    return lineage;
}

const TypeInfo& AssetLibrary::TypeOfAsset(const JsonReader& json, const TypeInfo& unlessNamed) {
    // Only the furthest ancestor is asked, so an asset has the class of the one it descends from.
    const auto name = Lineage(json).front().Find("Type");
    if (!name) {
        return unlessNamed;
    }
    const TypeInfo& type = TypeRegistry::Current().Require(name->Text(), *name);
    if (!type.IsA(TypeOf<Asset>()) || type.IsAbstract || !type.ObjectFactory) {
        name->FailExpecting("a class of asset that can be created");
    }
    return type;
}

Asset& AssetLibrary::Add(const TypeInfo& type) {
    // Has to precede the static_cast below, which is valid only for an Asset.
    if (!type.IsA(TypeOf<Asset>())) {
        throw ArgumentError(type.FullName + " is not an asset.");
    }
    std::unique_ptr<Asset> asset(static_cast<Asset*>(type.CreateObject().release()));
    return *assets_.emplace_back(std::move(asset));
}

void AssetLibrary::Read(Asset& asset, const JsonReader& json) {
    const auto discard = [&] {
        std::erase_if(assets_, [&](const auto& owner) { return owner.get() == &asset; });
    };
    try {
        // The furthest ancestor is read first, so nearer texts overwrite the fields they repeat.
        for (const JsonReader& text : Lineage(json)) {
            asset.ReadFrom(text);
        }
        asset.HandleValidated();
    } catch (const DataError&) {
        discard();
        throw;
    } catch (const std::exception& rejection) {
        // Other exceptions carry no place in the file, so Fail reports their message at `json`.
        discard();
        json.Fail(rejection.what());
    }
    // Outside the try block: by now the asset is accepted, and creation is not a reason to discard
    // it.
    Guarded([&] { asset.HandleCreated(); }, &asset);
}

}  // namespace engine
