#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace engine {

/// What the application is and where it runs.
struct Application {
    static constexpr std::string_view kSettingsPath = "Application";

    static Application& Current();
    static void Describe(TypeBuilder<Application>& type);

    // From `assets/Application.json`.
    std::string Identifier;
    std::string Version;
    std::string CompanyName;
    std::string ProductName;
    std::string Platform;
    /// The build list, as asset paths. The first is loaded at launch.
    std::vector<std::string> Scenes;
    /// For a layer that does not meet all others, those that it does meet.
    std::map<std::string, std::vector<std::string>> LayerContacts;
    /// Service addresses, keys and the like.
    std::map<std::string, std::string, std::less<>> Settings;

    // From the launch.
    /// The directory of the shipped assets.
    std::filesystem::path DataPath;
    std::filesystem::path PersistentDataPath;
    /// False while a data file is being validated.
    bool IsPlaying = true;
    bool IsInternetReachable = true;
    /// Says whether the address could be opened. There is none without a window.
    std::function<bool(const std::string&)> UrlOpener;

    /// Reads the settings file, which also names layers and sets the execution order. Throws
    /// `DataError`.
    void Load();

    /// Empty when it is not set.
    std::string Setting(std::string_view name) const;

    /// Logs an error when the address cannot be opened.
    void OpenUrl(const std::string& url) const;
};

}  // namespace engine
