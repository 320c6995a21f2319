#pragma once

#include "core/messaging/kor_events.h"
#include "services/store/kor_store_app_version_response.h"

namespace Korvane::Engine::Web::API::Store::Events {

/// The outcome of the version check: the identifier that was checked, and the store's version.
struct KorStoreAppVersionEvents {
    struct OnLatest : Engine::Events::KorBaseEngineEvent, Model::KorStoreAppVersionResponse {};
    struct OnUpdate : Engine::Events::KorBaseEngineEvent, Model::KorStoreAppVersionResponse {};
};

}  // namespace Korvane::Engine::Web::API::Store::Events
