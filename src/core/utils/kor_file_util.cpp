#include "core/utils/kor_file_util.h"

#include <system_error>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace Korvane::Utils::KorFileUtil {

bool DeleteFileIfExist(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return false;
    }
    std::filesystem::remove(path, error);
    if (error) {
        throw engine::IoError(fmt::format("Cannot delete {}: {}", path.string(), error.message()));
    }
    return true;
}

bool DeleteFilesIfExist(const std::vector<std::filesystem::path>& paths) {
    bool allExisted = true;
    for (const std::filesystem::path& path : paths) {
        allExisted &= DeleteFileIfExist(path);
    }
    return allExisted;
}

}  // namespace Korvane::Utils::KorFileUtil
