#include "config/custom_asset/kor_load_service_config.h"

#include <fmt/format.h>

#include "engine/assets/application.h"
#include "engine/base/errors.h"

namespace Korvane::Engine::Data::Configuration::CustomAsset::Model {

void KorCustomAssetConfigLoadServiceConfigBase::Describe(
    engine::TypeBuilder<KorCustomAssetConfigLoadServiceConfigBase>& type) {
    using Self = KorCustomAssetConfigLoadServiceConfigBase;
    type.Base<IKorCustomAssetConfigLoadServiceConfig, IKorRootPath>()
        .Field("dataPath", &Self::dataPath_)
        .Field("jsonSerializerType", &Self::jsonSerializerType_)
        .Field("isBinary", &Self::isBinary_)
        .Field("directoryNames", &Self::directoryNames_)
        .Field("fileExtension", &Self::fileExtension_);
}

std::string KorCustomAssetConfigLoadServiceConfigBase::Directory() const {
    if (directory_.empty()) {
        std::filesystem::path directory;
        for (const std::string& name : directoryNames_) {
            directory /= name;
        }
        directory_ = directory.string();
    }
    return directory_;
}

std::string KorCustomAssetConfigLoadServiceConfigBase::RootPath() const {
    if (rootPath_.empty()) {
        const auto& application = engine::Application::Current();
        if (DataPath() == KorAppDataPath::PersistentDataPath) {
            rootPath_ = (application.PersistentDataPath / Directory()).string();
        } else if (DataPath() == KorAppDataPath::Default) {
            rootPath_ = (application.DataPath / Directory()).string();
        }
    }
    return rootPath_;
}

std::filesystem::path KorCustomAssetConfigLoadServiceConfigBase::GetFilePath(
    const engine::Asset& obj, const std::vector<std::string>& addons) const {
    const std::filesystem::path root = RootPath();
    if (root.empty()) {
        throw engine::Error(fmt::format("The data path {} of '{}' has no place for cache files.",
                                        engine::EnumName(DataPath()), AssetName()));
    }
    return root / fmt::format("{0}_{1}_{2}{3}", obj.AssetName(), obj.InstanceId(),
                              fmt::join(addons, "_"), FileExtension());
}

}  // namespace Korvane::Engine::Data::Configuration::CustomAsset::Model
