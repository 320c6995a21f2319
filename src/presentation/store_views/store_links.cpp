/*
 * Builds three links from application data and hands them to `OpenUrl`. Values placed in a query
 * are percent-encoded, while the host and the mail address are joined as they stand. Links that
 * depend on settings read them through `RequiredSetting` and are not opened when one is empty.
 */
#include "presentation/store_views/store_links.h"

#include <string>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/log/log.h"
#include "engine/net/web.h"

namespace Korvane::Engine::Presentation::View::StoreLinks {

using engine::Application;
using engine::Web::PercentEncode;

namespace {

// Returns the empty string after logging, so a caller has to test the result before using it.
std::string RequiredSetting(std::string_view name) {
    std::string value = Application::Current().Setting(name);
    if (value.empty()) {
        engine::Log::Error(
            fmt::format("The link cannot be opened: the setting \"{}\" is empty.", name));
    }
    return value;
}

}  // namespace

void OpenStorePage(std::string_view applicationIdentifier) {
    Application::Current().OpenUrl("market://details?id=" + PercentEncode(applicationIdentifier));
}

void OpenDeveloperPage() {
    // Both settings are read before either is tested, so two empty ones give two log entries.
    const std::string host = RequiredSetting("AndroidStoreUrl");
    const std::string developer = RequiredSetting("StoreDeveloperId");
    if (!host.empty() && !developer.empty()) {
        Application::Current().OpenUrl(host + "/store/apps/dev?id=" + PercentEncode(developer));
    }
}

void OpenFeedbackMail() {
    const Application& application = Application::Current();
    if (const std::string address = RequiredSetting("FeedbackMailAddress"); !address.empty()) {
        // A product "Demo" of version 1.2 gives "[User Feedback] 'Demo' v1.2 " followed by the
        // platform.
        const std::string subject =
            fmt::format("[User Feedback] '{0}' v{1} {2}", application.ProductName,
                        application.Version, application.Platform);
        application.OpenUrl("mailto:" + address + "?subject=" + PercentEncode(subject));
    }
}

}  // namespace Korvane::Engine::Presentation::View::StoreLinks
