/*
 * Turns an object into JSON with the serializer that the configuration names, then passes the text
 * on to be wrapped if binary and stored. The configuration also decides between bare and binary
 * unless the caller does.
 */
#pragma once

#include <filesystem>

#include "config/custom_asset/kor_cache_json_converter.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::IO {

/// Writes an object's JSON as a cache file.
class KorCustomAssetConfigLoadServiceConfigJsonWriter {
public:
    explicit KorCustomAssetConfigLoadServiceConfigJsonWriter(ServiceConfigRef config)
        : config_(config), converter_(config) {}

    /// Throws `IoError`, and `ArgumentError` when the configuration names no known serializer.
    template <class T>
    void Write(const std::filesystem::path& path, const T& value, bool isBinary,
               const BinaryRecordCodec& codec = BinaryRecordCodec::Shared()) const {
        const auto json = converter_.SerializeObject(value);
        // The converter gives nothing for a serializer type it does not know. Throwing here,
        // before the write, leaves an existing file unchanged.
        if (!json) {
            throw engine::ArgumentError("No known serializer is set for '" + path.string() + "'.");
        }
        KorCustomAssetConfigLoadServiceConfigWriter::Write(path, *json, isBinary, codec);
    }

    template <class T>
    void Write(const std::filesystem::path& path, const T& value,
               const BinaryRecordCodec& codec = BinaryRecordCodec::Shared()) const {
        // The `bool` in third place selects the overload above, so this does not call itself.
        Write(path, value, config_->IsBinary(), codec);
    }

private:
    ServiceConfigRef config_;
    Serialization::KorCustomAssetConfigLoadServiceConfigJsonConverter converter_;
};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::IO
