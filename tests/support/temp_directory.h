#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace support {

/// A fresh directory that is removed, with all that is in it, when this is destroyed.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Makes the directories above the file too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Empty when the file is missing.
std::string ReadFile(const std::filesystem::path& file);

}  // namespace support
