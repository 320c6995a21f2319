/*
 * Describes where a grid is stored, as name parts and as the paths made from them. Callers get an
 * implementation from FileInfoFor and hold it through the interface. The paths are put together
 * from the virtual name parts, so a subclass that overrides a part moves its paths too.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "config/kor_app_data_path.h"

namespace Korvane::Engine::Systems::FireSystem::Serialization {

/// Where the grid of one scene is kept.
class IKorGridInfoFileInfo {
public:
    // Lets an implementation be deleted through a pointer to the interface.
    virtual ~IKorGridInfoFileInfo() = default;

    virtual std::string RootDirectoryName() const = 0;
    virtual std::string DirectoryName() const = 0;
    virtual std::string FileName() const = 0;
    // Includes the leading dot, since GetFullPath puts nothing between name and extension.
    virtual std::string FileNameExtension() const = 0;

    virtual std::filesystem::path GetFullDirectoryPath() const = 0;
    virtual std::filesystem::path GetFullPath() const = 0;
};

namespace Json {

/// Under the persistent data directory.
class KorDefaultGridInfoJsonFileInfo : public IKorGridInfoFileInfo {
public:
    explicit KorDefaultGridInfoJsonFileInfo(std::string fileName)
        : fileName_(std::move(fileName)) {}

    std::string RootDirectoryName() const override { return "Data"; }
    std::string DirectoryName() const override { return "GridInfos"; }
    std::string FileName() const override { return fileName_; }
    std::string FileNameExtension() const override { return ".json"; }

    std::filesystem::path GetFullDirectoryPath() const override;
    std::filesystem::path GetFullPath() const override;

private:
    std::string fileName_;
};

// Differs from its base in type alone; its paths are the same.
class KorPersistentGridInfoJsonFileInfo : public KorDefaultGridInfoJsonFileInfo {
public:
    using KorDefaultGridInfoJsonFileInfo::KorDefaultGridInfoJsonFileInfo;
};

/// The path of a text among the assets. As a file, it lies under the working directory.
class KorResourcesGridInfoJsonFileInfo : public KorDefaultGridInfoJsonFileInfo {
public:
    using KorDefaultGridInfoJsonFileInfo::KorDefaultGridInfoJsonFileInfo;

    std::filesystem::path GetFullDirectoryPath() const override;
    // Without the extension, though FileNameExtension still returns the inherited ".json".
    std::filesystem::path GetFullPath() const override;
};

// Makes a new object on each call and never returns null, as an unlisted data path gets the
// default class.
std::shared_ptr<const IKorGridInfoFileInfo> FileInfoFor(Data::Model::KorAppDataPath dataPath,
                                                        const std::string& fileName);

}  // namespace Json

}  // namespace Korvane::Engine::Systems::FireSystem::Serialization
