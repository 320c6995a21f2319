#pragma once

#include <filesystem>
#include <vector>

/// A missing file is no failure; one that cannot be deleted throws `IoError`.
namespace Korvane::Utils::KorFileUtil {

/// Whether there was a file to delete. A directory is not a file.
bool DeleteFileIfExist(const std::filesystem::path& path);

/// Deletes those that exist, and says whether all did.
bool DeleteFilesIfExist(const std::vector<std::filesystem::path>& paths);

}  // namespace Korvane::Utils::KorFileUtil
