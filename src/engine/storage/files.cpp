/*
 * Reads whole files, replaces them in one step and moves them aside, using POSIX calls. The
 * helpers return `errno` values, which `ThrowIfFailed` turns into `IoError` with the file's name.
 * Replacement goes through a temporary file that is synced and then renamed over the target.
 */
#include "engine/storage/files.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/base/errors.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Owns one descriptor and cannot be copied, since two owners would close the same number twice.
// Check `OpenError` before `ReadAll` or `WriteAll`; `Sync` does so itself.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : number_(::open(path.c_str(), flags | O_CLOEXEC, kPermissions)),
          openError_(number_ < 0 ? errno : 0) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) {
            ::close(number_);
        }
    }

    // Each of these gives an `errno`, or 0.

    int OpenError() const { return openError_; }

    int ReadAll(std::string& bytes) const {
        std::array<char, 16384> buffer{};
        while (true) {
            const ssize_t count = ::read(number_, buffer.data(), buffer.size());
            if (count > 0) {
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                // A count of 0 is the end of the file. An interrupted read is tried again.
                return count == 0 ? 0 : errno;
            }
        }
    }

    int WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(number_, bytes.data(), bytes.size());
            if (count >= 0) {
                // A write may take only part: if 4096 of 10000 bytes go, the next round offers the
                // other 5904.
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                return errno;
            }
        }
        return 0;
    }

    int Sync() const {
        if (number_ < 0) {
            return openError_;
        }
        // EINVAL comes from a file system that has nothing to sync.
        return ::fsync(number_) == 0 || errno == EINVAL ? 0 : errno;
    }

private:
    // The process's umask removes bits from this; 022 leaves 0644.
    static constexpr mode_t kPermissions = 0666;

    // Must be declared before `openError_`, whose initialiser reads it.
    int number_;
    int openError_;
};

void ThrowIfFailed(int error, std::string_view verb, const fs::path& file) {
    if (error != 0) {
        throw IoError(fmt::format("Cannot {} '{}': {}.", verb, file.string(),
                                  std::generic_category().message(error)));
    }
}

int Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return error.value();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    const Descriptor input(file, O_RDONLY);
    // `ENOTDIR` means that a parent in the path is not a directory, so the file cannot exist
    // either. An empty file, by contrast, gives an empty string.
    if (input.OpenError() == ENOENT || input.OpenError() == ENOTDIR) {
        return std::nullopt;
    }
    ThrowIfFailed(input.OpenError(), "read", file);
    std::string bytes;
    ThrowIfFailed(input.ReadAll(bytes), "read", file);
    return bytes;
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes, const WriteFault& fault) {
    const auto run = [&](WriteStep step, const auto& action) {
        // A fault stands in for the step's own failure: its action is then not carried out.
        ThrowIfFailed(fault ? fault(step) : 0, "write", file);
        ThrowIfFailed(action(), "write", file);
    };
    // A bare name such as "save.json" has an empty parent path, which cannot be opened for the
    // sync at the end.
    const fs::path directory = file.has_parent_path() ? file.parent_path() : ".";
    // Always the same name, so that what a crash leaves behind goes with the next write.
    const fs::path temporary = fs::path(file) += ".tmp";

    run(WriteStep::MakeDirectory, [&] {
        std::error_code error;
        fs::create_directories(directory, error);
        return error.value();
    });
    try {
        std::optional<Descriptor> output;
        run(WriteStep::OpenTemporary,
            [&] { return output.emplace(temporary, O_WRONLY | O_CREAT | O_TRUNC).OpenError(); });
        run(WriteStep::Write, [&] { return output->WriteAll(bytes); });
        // Must precede the rename, or a power cut could leave the final name on data that never
        // reached the disk.
        run(WriteStep::SyncFile, [&] { return output->Sync(); });
        run(WriteStep::Rename, [&] { return Rename(temporary, file); });
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        // The target still has its old content here, because a rename replaces it whole or not at
        // all.
        throw;
    }
    // The new name is an entry in the directory, and lasts through a power cut only once that is
    // synced. A failure here is thrown although the new content is already in place.
    run(WriteStep::SyncDirectory,
        [&] { return Descriptor(directory, O_RDONLY | O_DIRECTORY).Sync(); });
}

fs::path MoveAside(const fs::path& file) {
    fs::path target = fs::path(file) += ".damaged";
    std::error_code ignored;
    // A rename would replace an existing file, so a free name is sought: "save.json.damaged", then
    // "save.json.2.damaged", and so on.
    for (int number = 2; fs::exists(target, ignored); ++number) {
        target = fs::path(file) += fmt::format(".{}.damaged", number);
    }
    ThrowIfFailed(Rename(file, target), "move aside", file);
    return target;
}

}  // namespace engine
