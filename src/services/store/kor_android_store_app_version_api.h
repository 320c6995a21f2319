#pragma once

#include "services/store/kor_store_app_version_api_base.h"

namespace Korvane::Engine::Web::Api::Store::Platform::Android {

/// Picks the version out of the application's page on the host in the setting "AndroidStoreUrl".
class KorAndroidStoreAppVersionApi : public KorStoreAppVersionApiBase {
public:
    /// Throws `FormatError` for a version that is out of range.
    static std::optional<AppVersion> ReadVersion(const std::string& page);

protected:
    engine::Task<Response> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Korvane::Engine::Web::Api::Store::Platform::Android
