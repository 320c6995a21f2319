#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and replaced so that no crash loses one. Failures are an `IoError` that names
/// the file. Any thread may call.
namespace engine {

/// Nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

enum class WriteStep { MakeDirectory, OpenTemporary, Write, SyncFile, Rename, SyncDirectory };

/// Lets a test play the disk: asked before each step, it gives the `errno` to fail with, or 0.
using WriteFault = std::function<int(WriteStep)>;

/// Replaces the file, making the directories above it. Whenever this fails, the process dies or
/// the power goes, the file holds either all of its old bytes or all of the new.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                         const WriteFault& fault = {});

/// Keeps a file that cannot be used under a free name ending in ".damaged", and returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace engine
