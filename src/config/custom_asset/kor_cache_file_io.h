#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "config/custom_asset/binary_record_codec.h"
#include "config/custom_asset/kor_load_service_config.h"

/// The text of a cache file, bare or as a binary record. Unless told which, these ask the
/// configuration.
namespace Korvane::Engine::Data::Configuration::CustomAsset::IO {

using ServiceConfigRef = engine::Ref<Model::IKorCustomAssetConfigLoadServiceConfig>;

class KorCustomAssetConfigLoadServiceConfigReader {
public:
    explicit KorCustomAssetConfigLoadServiceConfigReader(ServiceConfigRef config)
        : config_(config) {}

    /// Nothing when the record holds no text. Throws `IoError` and `FormatError`.
    static std::optional<std::string> Read(
        const std::filesystem::path& path, bool isBinary,
        const BinaryRecordCodec& codec = BinaryRecordCodec::Shared());

    std::optional<std::string> Read(
        const std::filesystem::path& path,
        const BinaryRecordCodec& codec = BinaryRecordCodec::Shared()) const {
        return Read(path, config_->IsBinary(), codec);
    }

private:
    ServiceConfigRef config_;
};

class KorCustomAssetConfigLoadServiceConfigWriter {
public:
    explicit KorCustomAssetConfigLoadServiceConfigWriter(ServiceConfigRef config)
        : config_(config) {}

    /// Replaces the file atomically, making the directories above it. Throws `IoError`.
    static void Write(const std::filesystem::path& path, std::string_view text, bool isBinary,
                      const BinaryRecordCodec& codec = BinaryRecordCodec::Shared());

    void Write(const std::filesystem::path& path, std::string_view text,
               const BinaryRecordCodec& codec = BinaryRecordCodec::Shared()) const {
        Write(path, text, config_->IsBinary(), codec);
    }

private:
    ServiceConfigRef config_;
};

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::IO
