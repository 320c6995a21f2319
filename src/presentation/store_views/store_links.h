#pragma once

#include <string_view>

namespace Korvane::Engine::Presentation::View::StoreLinks {

// A link whose application setting is empty, or that cannot be opened, logs an error.

/// An application's page, in the store's own application.
void OpenStorePage(std::string_view applicationIdentifier);

/// The page of "StoreDeveloperId" at "AndroidStoreUrl".
void OpenDeveloperPage();

/// A mail to "FeedbackMailAddress", whose subject names the product, version and platform.
void OpenFeedbackMail();

}  // namespace Korvane::Engine::Presentation::View::StoreLinks
