#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/assets/application.h"
#include "services/store/app_version.h"

namespace Korvane::Engine::Web::API::Store::Model {

/// The version that the store offers of an application. What was never set reads as the running
/// application's, and setting nothing changes nothing.
class KorStoreAppVersionResponse {
public:
    const std::string& ApplicationIdentifier() const {
        if (applicationIdentifier_.empty()) {
            applicationIdentifier_ = engine::Application::Current().Identifier;
        }
        return applicationIdentifier_;
    }
    void SetApplicationIdentifier(std::string identifier) {
        if (!identifier.empty()) {
            applicationIdentifier_ = std::move(identifier);
        }
    }

    const AppVersion& Version() const {
        if (!version_) {
            version_ = AppVersion::Running();
        }
        return *version_;
    }
    void SetVersion(const std::optional<AppVersion>& version) {
        if (version) {
            version_ = version;
        }
    }

private:
    mutable std::string applicationIdentifier_;
    mutable std::optional<AppVersion> version_;
};

}  // namespace Korvane::Engine::Web::API::Store::Model
