#include "services/random_user/kor_random_user_api_rest_client.h"

#include <optional>
#include <vector>

#include "engine/assets/application.h"
#include "engine/net/web.h"
#include "engine/serialization/json_utility.h"
#include "services/random_user/kor_random_user.h"

namespace Korvane::RandomUserApi {

namespace {

/// Gives up the request under way when the routine is dropped.
struct Requests {
    engine::CancellationSource Source;
    ~Requests() { Source.Cancel(); }
};

/// `Web::Get` takes only http and https, so an address from outside cannot name a local file.
engine::Task<std::string> Download(std::string url, std::size_t maxSize,
                                   engine::CancellationToken token) {
    engine::WebResponse response =
        co_await engine::Web::Get(url, engine::Web::kDefaultTimeoutSeconds, token, maxSize);
    if (!response.Succeeded()) {
        throw engine::IoError(response.ErrorText);
    }
    co_return std::move(response.Body);
}

engine::Task<engine::Bitmap> FetchPicture(std::string url, engine::CancellationToken token) {
    const std::string body = co_await Download(url, engine::Web::kMaxJsonSize, token);
    const auto reply = engine::JsonUtility::FromJson<Model::KorRandomUserApiResponse>(body, url);
    if (reply.Results.empty()) {
        throw engine::DataError(url + ": there is no user among the results.");
    }
    const std::string& pictureUrl = reply.Results.front().Picture.Large;
    const std::string picture = co_await Download(pictureUrl, engine::Web::kMaxBodySize, token);
    const std::vector<std::uint8_t> bytes(picture.begin(), picture.end());
    co_return engine::Bitmap::Decode(bytes, pictureUrl);
}

}  // namespace

std::string KorRandomUserApiRestClient::Url() {
    return engine::Application::Current().Setting("RandomUserUrl") + "/api";
}

engine::Routine KorRandomUserApiRestClient::GetRandomUserPictureCoroutine(
    std::function<void(engine::Ref<engine::Texture>)> onGet, ErrorHandler onError,
    float waitSeconds) {
    // The client may be gone when the routine resumes.
    const auto goesOn = [this, client = lifetime_.Watch()] {
        return !client.expired() && !IsGetRandomUserPictureCoroutineCancelled;
    };
    const Requests requests;
    IsGetRandomUserPictureCoroutineCancelled = false;
    while (goesOn()) {
        std::optional<engine::Bitmap> picture;
        const engine::Task<engine::Bitmap> fetch = FetchPicture(Url(), requests.Source.Token());
        try {
            picture = co_await fetch;
        } catch (const engine::Error& error) {
            if (onError) {
                onError(error.what());
            }
        }
        if (picture && goesOn()) {
            onGet(engine::Texture::Create(std::move(*picture)));
        }
        if (waitSeconds != kNoWait && goesOn()) {
            co_await engine::Delay(waitSeconds);
        }
    }
}

}  // namespace Korvane::RandomUserApi
