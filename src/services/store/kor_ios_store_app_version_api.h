#pragma once

#include <vector>

#include "engine/reflect/type_builder.h"
#include "services/store/kor_store_app_version_api_base.h"

namespace Korvane::Engine::Web::Api::Store::Platform::Ios {

struct KorIosStoreAppVersionResponseResult {
    static void Describe(engine::TypeBuilder<KorIosStoreAppVersionResponseResult>& type) {
        type.Field("version", &KorIosStoreAppVersionResponseResult::Version);
    }

    std::string Version;
};

struct KorIosStoreAppVersionResponse {
    static void Describe(engine::TypeBuilder<KorIosStoreAppVersionResponse>& type) {
        type.Field("resultCount", &KorIosStoreAppVersionResponse::ResultCount)
            .Field("results", &KorIosStoreAppVersionResponse::Results);
    }

    int ResultCount = 0;
    std::vector<KorIosStoreAppVersionResponseResult> Results;
};

/// Asks the lookup service on the host in the setting "IosStoreUrl".
class KorIosStoreAppVersionApi : public KorStoreAppVersionApiBase {
public:
    /// Throws `DataError` or `FormatError`.
    static std::optional<AppVersion> ReadVersion(const std::string& body);

protected:
    engine::Task<Response> HandleOnGet(std::string applicationIdentifier) override;
};

}  // namespace Korvane::Engine::Web::Api::Store::Platform::Ios
