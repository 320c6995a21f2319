/*
 * Moves a cache file's text between disk and memory, through the record codec when the file is
 * binary. Reading keeps a missing file, which throws, apart from a record without text, which
 * gives nothing.
 */
#include "config/custom_asset/kor_cache_file_io.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/storage/files.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::IO {

std::optional<std::string> KorCustomAssetConfigLoadServiceConfigReader::Read(
    const std::filesystem::path& path, bool isBinary, const BinaryRecordCodec& codec) {
    const std::optional<std::string> bytes = engine::ReadFile(path);
    if (!bytes) {
        throw engine::IoError(fmt::format("There is no file '{}'.", path.string()));
    }
    try {
        return isBinary ? codec.Decode(*bytes) : bytes;
    } catch (const engine::FormatError& error) {
        // The codec sees only bytes, so the path is added here, and the error keeps its type for
        // callers that catch it.
        throw engine::FormatError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

void KorCustomAssetConfigLoadServiceConfigWriter::Write(const std::filesystem::path& path,
                                                        std::string_view text, bool isBinary,
                                                        const BinaryRecordCodec& codec) {
    // The content is complete before the call, so a codec that throws leaves the old file as it
    // was.
    engine::WriteFileAtomically(path, isBinary ? codec.Encode(text) : std::string(text));
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::IO
