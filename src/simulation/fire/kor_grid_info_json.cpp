/*
 * Loads a fire grid from JSON and saves one back. Both directions find their file through the
 * location they hold, and the file read hands its text to the text overload, so every grid is
 * parsed and validated in one place.
 */
#include "simulation/fire/kor_grid_info_json.h"

#include <fmt/core.h>

#include "engine/serialization/json_serializer.h"
#include "engine/storage/files.h"

namespace Korvane::Engine::Systems::FireSystem::Serialization::Json {

namespace {

std::filesystem::path PathOf(const GridLocation& fileInfo) {
    if (!fileInfo) {
        throw engine::DataError(fmt::format("{0} cannot be 'null'", "FileInfo"));
    }
    return fileInfo->GetFullPath();
}

}  // namespace

std::optional<Model::KorGridInfo> KorGridInfoJsonReader::Read() const {
    return Read(engine::ReadFile(PathOf(fileInfo_)).value_or(""));
}

std::optional<Model::KorGridInfo> KorGridInfoJsonReader::Read(std::string_view text) const {
    // Used only to name the source in errors. A reader without a location can still parse text,
    // because `PathOf`, which throws on null, is skipped.
    const std::string source = fileInfo_ ? PathOf(fileInfo_).string() : "The grid";
    auto grid = engine::JsonSerializer::Deserialize<Model::KorGridInfo>(text, source);
    try {
        if (grid) {
            grid->Validate();
        }
    } catch (const engine::Error& flaw) {
        // The rethrow puts the file's path in front of the validation message.
        throw engine::DataError(fmt::format("{}: {}", source, flaw.what()));
    }
    return grid;
}

void KorGridInfoJsonWriter::Write(const Model::KorGridInfo& gridInfo) const {
    engine::WriteFileAtomically(PathOf(fileInfo_), engine::JsonSerializer::Serialize(gridInfo));
}

std::optional<Model::KorGridInfo> Extensions::KorStringExt::ReadJsonGridInfoByFileName(
    const std::string& src) {
    return KorGridInfoJsonReader(std::make_shared<KorPersistentGridInfoJsonFileInfo>(src)).Read();
}

}  // namespace Korvane::Engine::Systems::FireSystem::Serialization::Json
