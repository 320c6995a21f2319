/*
 * Fills the application's settings from a JSON file and answers questions about them. While
 * loading, the layers and the execution order go to the objects that own them, and every other
 * member goes through reflection into a field of the same name. Opening a URL is left to a
 * replaceable function.
 */
#include "engine/assets/application.h"

#include <fmt/core.h>

#include "engine/assets/asset_library.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

void ReadLayers(const JsonReader& json) {
    for (const auto& [name, layer] : json.Members()) {
        // A name that is already known gets the new number, and names that the file leaves out
        // keep theirs.
        Layers::Current().ByName[std::string(name)] =
            static_cast<int>(layer.Integer(0, Layers::kCount - 1));
    }
}

void ReadExecutionOrder(const JsonReader& json) {
    constexpr int kLargestOrder = 30'000;
    for (const auto& [name, order] : json.Members()) {
        const auto value = static_cast<int>(order.Integer(-kLargestOrder, kLargestOrder));
        // A program made of only the lower floors shares the file, without knowing every class.
        if (TypeRegistry::Current().Knows(name)) {
            World::Current().SetExecutionOrder(TypeRegistry::Current().Require(name, order), value);
        }
    }
}

}  // namespace

Application& Application::Current() {
    return PerLaunch<Application>();
}

void Application::Describe(TypeBuilder<Application>& type) {
    // These names double as the keys of the settings file, so renaming one changes what the file
    // has to contain. "Layers" and "ExecutionOrder" are not among them because `Load` handles them
    // itself.
    type.Field("Identifier", &Application::Identifier)
        .Field("Version", &Application::Version)
        .Field("CompanyName", &Application::CompanyName)
        .Field("ProductName", &Application::ProductName)
        .Field("Platform", &Application::Platform)
        .Field("Scenes", &Application::Scenes)
        .Field("LayerContacts", &Application::LayerContacts)
        .Field("Settings", &Application::Settings);
}

void Application::Load() {
    const auto file = AssetLibrary::Current().Parse(kSettingsPath);
    if (!file) {
        // Thrown before anything has been changed.
        throw DataError(
            fmt::format("There is no {}.json in {}.", kSettingsPath, DataPath.string()));
    }
    // Members take effect one by one, so if reading one of them throws, those before it stay
    // applied.
    for (const auto& [name, value] : file->Members()) {
        if (name == "Layers") {
            ReadLayers(value);
        } else if (name == "ExecutionOrder") {
            ReadExecutionOrder(value);
        } else {
            JsonPolicy::ReadField(TypeOf<Application>(), this, name, value);
        }
    }
}

std::string Application::Setting(std::string_view name) const {
    const auto found = Settings.find(name);
    // The caller can't tell a missing setting from one that is set to an empty text.
    return found == Settings.end() ? "" : found->second;
}

void Application::OpenUrl(const std::string& url) const {
    // The opener is tested before it is called, and having none counts as a failure. The caller
    // learns of it only through the log.
    if (!UrlOpener || !UrlOpener(url)) {
        Log::Error(fmt::format("Could not open '{}'.", url));
    }
}

}  // namespace engine
