#include "services/store/kor_android_store_app_version_api.h"

#include <re2/re2.h>

namespace Korvane::Engine::Web::Api::Store::Platform::Android {

namespace {

constexpr std::string_view kUrlFormat = "/store/apps/details?id={0}";
constexpr const char* kPattern = R"(\[\[\"(\d+\.)(\d+\.)(\d+\.)?(\d+)\"\]\])";
constexpr std::size_t kMaxPageSize = std::size_t{4} * 1024 * 1024;

}  // namespace

std::optional<API::Store::Model::AppVersion> KorAndroidStoreAppVersionApi::ReadVersion(
    const std::string& page) {
    // As bytes, since the page need not be valid text.
    static const RE2 pattern(kPattern, RE2::Latin1);
    // Asking for the whole match alone keeps to the fast matcher, however long the match is.
    re2::StringPiece match;
    if (!pattern.Match(page, 0, page.size(), RE2::UNANCHORED, &match, 1)) {
        return std::nullopt;
    }
    std::string version(match);
    std::erase_if(version, [](char c) { return c == '"' || c == '[' || c == ']'; });
    return AppVersion::Parse(version);
}

engine::Task<IKorStoreAppVersionApi::Response> KorAndroidStoreAppVersionApi::HandleOnGet(
    std::string applicationIdentifier) {
    return LookUp({"AndroidStoreUrl", kUrlFormat, kMaxPageSize, &ReadVersion},
                  std::move(applicationIdentifier), FakeApi);
}

}  // namespace Korvane::Engine::Web::Api::Store::Platform::Android
