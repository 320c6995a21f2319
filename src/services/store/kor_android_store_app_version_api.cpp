#include "services/store/kor_android_store_app_version_api.h"

#include <re2/re2.h>

namespace Korvane::Engine::Web::Api::Store::Platform::Android {

namespace {

constexpr std::string_view kUrlFormat = "/store/apps/details?id={0}";
constexpr const char* kPattern = R"(\[\[\"(\d+\.\d+\.(?:\d+\.)?\d+)\"\]\])";

}  // namespace

std::optional<API::Store::Model::AppVersion> KorAndroidStoreAppVersionApi::ReadVersion(
    const std::string& page) {
    // As bytes, since the page need not be valid text.
    static const RE2 pattern(kPattern, RE2::Latin1);
    std::string version;
    if (!RE2::PartialMatch(page, pattern, &version)) {
        return std::nullopt;
    }
    return AppVersion::Parse(version);
}

engine::Task<IKorStoreAppVersionApi::Response> KorAndroidStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
    return LookUp({"AndroidStoreUrl", kUrlFormat, &ReadVersion}, std::move(applicationIdentifier),
                  FakeApi);
}

}  // namespace Korvane::Engine::Web::Api::Store::Platform::Android
