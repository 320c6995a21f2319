#pragma once

#include <memory>
#include <string>

#include "core/singleton/kor_global_singleton_base.h"
#include "services/store/i_kor_store_app_version_api.h"

namespace Korvane::Engine::Web::Api::Store {

/// When it is created, compares the store's version with the running one and publishes `OnLatest`
/// or `OnUpdate`.
class KorStoreAppVersionApi
    : public DesignPatterns::Singleton::KorGlobalSingletonBase<IKorStoreAppVersionApi,
                                                               KorStoreAppVersionApi>,
      public IKorStoreAppVersionApi {
public:
    static void Describe(engine::TypeBuilder<KorStoreAppVersionApi>& type);

    /// Custom application identifier. Commonly, using for test purposes.
    std::string ApplicationIdentifier;
    /// Answers while offline.
    std::shared_ptr<IKorStoreAppVersionApi> FakeApi = std::make_shared<KorFakeStoreAppVersionApi>();

    using IKorStoreAppVersionApi::Get;
    engine::Task<Response> Get(std::string applicationIdentifier) override;

protected:
    void HandleCreated() override;
};

}  // namespace Korvane::Engine::Web::Api::Store
