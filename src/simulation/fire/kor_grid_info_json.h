#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "simulation/fire/kor_grid_info.h"
#include "simulation/fire/kor_grid_info_file_info.h"

namespace Korvane::Engine::Systems::FireSystem::Serialization {

using GridLocation = std::shared_ptr<const IKorGridInfoFileInfo>;

class IKorGridInfoReader {
public:
    virtual ~IKorGridInfoReader() = default;

    virtual GridLocation FileInfo() const = 0;

    /// Nothing when there is no file. Throws `DataError` when it holds no sound grid, and when the
    /// reader has no location.
    virtual std::optional<Model::KorGridInfo> Read() const = 0;
    /// Nothing for a blank text.
    virtual std::optional<Model::KorGridInfo> Read(std::string_view text) const = 0;
};

class IKorGridInfoWriter {
public:
    virtual ~IKorGridInfoWriter() = default;

    virtual GridLocation FileInfo() const = 0;

    /// Replaces the file atomically. Throws `IoError`.
    virtual void Write(const Model::KorGridInfo& gridInfo) const = 0;
};

namespace Json {

class KorGridInfoJsonReader : public IKorGridInfoReader {
public:
    explicit KorGridInfoJsonReader(GridLocation fileInfo = nullptr)
        : fileInfo_(std::move(fileInfo)) {}

    GridLocation FileInfo() const override { return fileInfo_; }
    std::optional<Model::KorGridInfo> Read() const override;
    std::optional<Model::KorGridInfo> Read(std::string_view text) const override;

private:
    GridLocation fileInfo_;
};

class KorGridInfoJsonWriter : public IKorGridInfoWriter {
public:
    explicit KorGridInfoJsonWriter(GridLocation fileInfo) : fileInfo_(std::move(fileInfo)) {}

    GridLocation FileInfo() const override { return fileInfo_; }
    void Write(const Model::KorGridInfo& gridInfo) const override;

private:
    GridLocation fileInfo_;
};

namespace Extensions::KorStringExt {

/// The grid of that name under the persistent data directory.
std::optional<Model::KorGridInfo> ReadJsonGridInfoByFileName(const std::string& src);

}  // namespace Extensions::KorStringExt

}  // namespace Json

}  // namespace Korvane::Engine::Systems::FireSystem::Serialization
