#include "services/analytics/kor_game_analytics.h"

#include <initializer_list>
#include <utility>

#include "sdk/sdks.h"

namespace Korvane::GameAnalytics {

namespace {

/// `table` holds the SDK's values for ours from 1 upwards.
template <class Theirs, class Ours>
Theirs Translate(Ours value, std::initializer_list<Theirs> table) {
    const auto index = static_cast<std::size_t>(value) - 1;
    return index < table.size() ? std::data(table)[index] : Theirs::Undefined;
}

}  // namespace

sdk::GAAdAction KorGameAnalytics::ConvertAdActionToGA(AdAction action) {
    using enum sdk::GAAdAction;
    return Translate(action, {Loaded, Show, FailedShow, Clicked, Request, RewardReceived});
}

sdk::GAAdType KorGameAnalytics::ConvertAdTypeToGA(AdType type) {
    using enum sdk::GAAdType;
    return Translate(type, {Video, RewardedVideo, Interstitial, Banner});
}

sdk::GAAdError KorGameAnalytics::ConvertAdErrorToGA(AdError error) {
    using enum sdk::GAAdError;
    return Translate(error,
                     {Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache});
}

sdk::GAProgressionStatus KorGameAnalytics::ConvertProgressionStatusToGA(ProgressionStatus status) {
    using enum sdk::GAProgressionStatus;
    return Translate(status, {Start, Complete, Fail});
}

void KorGameAnalytics::Initialize() {
    sdk::Analytics().Initialize();
    SetIsInitialized(true);
}

void KorGameAnalytics::SetUserId(std::string userId) {
    KorAnalyticsBase::SetUserId(std::move(userId));
    sdk::Analytics().SetCustomId(UserId());
}

void KorGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName,
                                  const std::string& adPlacement) {
    sdk::Analytics().NewAdEvent(
        {ConvertAdActionToGA(adAction), ConvertAdTypeToGA(adType), adProviderName, adPlacement});
}

void KorGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName, const std::string& adPlacement,
                                  std::int64_t duration) {
    sdk::Analytics().NewAdEvent({ConvertAdActionToGA(adAction), ConvertAdTypeToGA(adType),
                                 adProviderName, adPlacement, duration});
}

void KorGameAnalytics::NewAdEvent(AdAction adAction, AdType adType,
                                  const std::string& adProviderName, const std::string& adPlacement,
                                  AdError noAdReason) {
    sdk::Analytics().NewAdEvent({ConvertAdActionToGA(adAction), ConvertAdTypeToGA(adType),
                                 adProviderName, adPlacement, std::nullopt,
                                 ConvertAdErrorToGA(noAdReason)});
}

void KorGameAnalytics::NewDesignEvent(const std::string& eventName) {
    sdk::Analytics().NewDesignEvent(eventName, std::nullopt);
}

void KorGameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
    sdk::Analytics().NewDesignEvent(eventName, eventValue);
}

void KorGameAnalytics::NewProgressionEvent(ProgressionStatus progressionStatus,
                                           const std::string& progression) {
    sdk::Analytics().NewProgressionEvent(ConvertProgressionStatusToGA(progressionStatus),
                                         progression, std::nullopt);
}

void KorGameAnalytics::NewProgressionEvent(ProgressionStatus progressionStatus,
                                           const std::string& progression, int score) {
    sdk::Analytics().NewProgressionEvent(ConvertProgressionStatusToGA(progressionStatus),
                                         progression, score);
}

void KorGameAnalytics::StartTimer(const std::string& key) {
    sdk::Analytics().StartTimer(key);
}

void KorGameAnalytics::PauseTimer(const std::string& key) {
    sdk::Analytics().PauseTimer(key);
}

void KorGameAnalytics::ResumeTimer(const std::string& key) {
    sdk::Analytics().ResumeTimer(key);
}

std::int64_t KorGameAnalytics::StopTimer(const std::string& key) {
    return sdk::Analytics().StopTimer(key);
}

}  // namespace Korvane::GameAnalytics
