#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "services/store/i_kor_store_app_version_api.h"

namespace Korvane::Engine::Web::Api::Store::Platform {

/// The look-up of one store. Offline, and on any failure, the fake look-up answers. It may be
/// dropped while an answer is on its way.
class KorStoreAppVersionApiBase : public IKorStoreAppVersionApi {
public:
    std::shared_ptr<IKorStoreAppVersionApi> FakeApi = std::make_shared<KorFakeStoreAppVersionApi>();

    using IKorStoreAppVersionApi::Get;
    engine::Task<Response> Get(std::string applicationIdentifier) override;

protected:
    using AppVersion = API::Store::Model::AppVersion;

    /// How to ask a store.
    struct Page {
        /// The application setting that holds the scheme and the host. Empty means no store.
        std::string_view HostSetting;
        /// "{0}" stands for the identifier.
        std::string_view PathFormat;
        /// In bytes. The page is read within a frame, so a larger one counts as a failure.
        std::size_t MaxSize;
        /// May throw `Error`.
        std::optional<AppVersion> (*ReadVersion)(const std::string& body);
    };

    virtual engine::Task<Response> HandleOnGet(std::string applicationIdentifier) = 0;

    static engine::Task<Response> LookUp(Page page, std::string applicationIdentifier,
                                         std::shared_ptr<IKorStoreAppVersionApi> fakeApi);
};

}  // namespace Korvane::Engine::Web::Api::Store::Platform
