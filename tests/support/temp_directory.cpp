/*
 * Gives a test a uniquely named directory of its own, and moves whole files to and from strings.
 */
#include "support/temp_directory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace support {

TempDirectory::TempDirectory() {
    // mkdtemp needs the six X at the end and overwrites them in place, so path_ is taken from
    // pattern only afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "pellora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot create " + pattern);
    }
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace support
