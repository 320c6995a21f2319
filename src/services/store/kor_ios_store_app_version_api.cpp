#include "services/store/kor_ios_store_app_version_api.h"

#include "engine/net/web.h"
#include "engine/serialization/json_serializer.h"

namespace Korvane::Engine::Web::Api::Store::Platform::Ios {

namespace {

constexpr std::string_view kUrlFormat = "/lookup?bundleId={0}";

}  // namespace

std::optional<API::Store::Model::AppVersion> KorIosStoreAppVersionApi::ReadVersion(
    const std::string& body) {
    const auto reply = engine::JsonSerializer::Deserialize<KorIosStoreAppVersionResponse>(body);
    if (!reply || reply->ResultCount <= 0 || reply->Results.empty()) {
        return std::nullopt;
    }
    return AppVersion::Parse(reply->Results.front().Version);
}

engine::Task<IKorStoreAppVersionApi::Response> KorIosStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
    return LookUp({"IosStoreUrl", kUrlFormat, engine::Web::kMaxJsonSize, &ReadVersion},
                  std::move(applicationIdentifier), FakeApi);
}

}  // namespace Korvane::Engine::Web::Api::Store::Platform::Ios
