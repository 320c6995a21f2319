/*
 * Builds the paths of grid files from the name parts that the classes supply, and picks the class
 * that fits a configured data path.
 */
#include "simulation/fire/kor_grid_info_file_info.h"

#include "engine/assets/application.h"

namespace Korvane::Engine::Systems::FireSystem::Serialization::Json {

std::filesystem::path KorDefaultGridInfoJsonFileInfo::GetFullDirectoryPath() const {
    return engine::Application::Current().PersistentDataPath / RootDirectoryName() /
           DirectoryName();
}

std::filesystem::path KorDefaultGridInfoJsonFileInfo::GetFullPath() const {
    // The extension is appended as text, so a name with dots in it stays whole: "Forest-2024.03.03
    // 14.05" becomes "Forest-2024.03.03 14.05.json".
    return GetFullDirectoryPath() / (FileName() + FileNameExtension());
}

std::filesystem::path KorResourcesGridInfoJsonFileInfo::GetFullDirectoryPath() const {
    return std::filesystem::path(RootDirectoryName()) / DirectoryName();
}

std::filesystem::path KorResourcesGridInfoJsonFileInfo::GetFullPath() const {
    // Leaves the extension off, which gives "Data/GridInfos/Forest" for the name "Forest".
    return GetFullDirectoryPath() / FileName();
}

std::shared_ptr<const IKorGridInfoFileInfo> FileInfoFor(Data::Model::KorAppDataPath dataPath,
                                                        const std::string& fileName) {
    switch (dataPath) {
        case Data::Model::KorAppDataPath::Resources:
            return std::make_shared<KorResourcesGridInfoJsonFileInfo>(fileName);
        case Data::Model::KorAppDataPath::PersistentDataPath:
            return std::make_shared<KorPersistentGridInfoJsonFileInfo>(fileName);
        // Takes in all remaining values. It leads to the same place as PersistentDataPath, whose
        // class changes nothing in its base.
        default:
            return std::make_shared<KorDefaultGridInfoJsonFileInfo>(fileName);
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem::Serialization::Json
