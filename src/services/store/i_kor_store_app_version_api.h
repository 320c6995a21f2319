#pragma once

#include <string>

#include "engine/async/task.h"
#include "services/store/kor_store_app_version_response.h"

namespace Korvane::Engine::Web::Api::Store {

/// Looks up the version that a store offers of an application.
class IKorStoreAppVersionApi {
public:
    using Response = API::Store::Model::KorStoreAppVersionResponse;

    virtual ~IKorStoreAppVersionApi() = default;

    virtual engine::Task<Response> Get(std::string applicationIdentifier) = 0;

    /// For the running application.
    engine::Task<Response> Get() { return Get(engine::Application::Current().Identifier); }
};

/// Answers at once with the running version.
class KorFakeStoreAppVersionApi : public IKorStoreAppVersionApi {
public:
    using IKorStoreAppVersionApi::Get;
    engine::Task<Response> Get(std::string applicationIdentifier) override {
        Response response;
        response.SetApplicationIdentifier(std::move(applicationIdentifier));
        co_return response;
    }
};

}  // namespace Korvane::Engine::Web::Api::Store
