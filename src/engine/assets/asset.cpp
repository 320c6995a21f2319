#include "engine/assets/asset.h"

#include <cstdint>

#include "engine/assets/asset_library.h"

namespace engine {

int Asset::InstanceId() const {
    if (path_.empty()) {
        return -static_cast<int>(GetObjectId().Index) - 1;
    }
    // FNV-1a. Names of stored files are made from it, so it must never change.
    std::uint32_t hash = 2166136261U;
    for (const char c : path_) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return static_cast<int>(hash >> 1U);
}

void Asset::Dispose() {
    AssetLibrary::Current().Remove(*this);
}

void Asset::ReadFrom(const JsonReader& json) {
    for (const auto& [name, value] : json.Members()) {
        if (name != "Type" && name != "From") {
            JsonPolicy::ReadField(GetType(), dynamic_cast<void*>(this), name, value);
        }
    }
}

}  // namespace engine
