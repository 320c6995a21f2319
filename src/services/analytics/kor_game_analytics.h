#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/analytics_sdk.h"
#include "services/analytics/kor_analytics_base.h"

namespace Korvane::GameAnalytics {

/// The analytics service: it hands every call to the GameAnalytics SDK, in the SDK's own terms.
class KorGameAnalytics
    : public Engine::Analytics::KorAnalyticsBase<Engine::Analytics::IKorAnalytics,
                                                 KorGameAnalytics> {
    using AdAction = Engine::Analytics::Model::KorAdAction;
    using AdError = Engine::Analytics::Model::KorAdError;
    using AdType = Engine::Analytics::Model::KorAdType;
    using ProgressionStatus = Engine::Analytics::Model::KorAnalyticsProgressionStatus;

public:
    // A value that the SDK does not know becomes its `Undefined`.
    static sdk::GAAdAction ConvertAdActionToGA(AdAction action);
    static sdk::GAAdType ConvertAdTypeToGA(AdType type);
    static sdk::GAAdError ConvertAdErrorToGA(AdError error);
    static sdk::GAProgressionStatus ConvertProgressionStatusToGA(ProgressionStatus status);

    using KorAnalyticsBase::Initialize;
    void Initialize() override;
    void SetUserId(std::string userId) override;

    void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                    const std::string& adPlacement) override;
    void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                    const std::string& adPlacement, std::int64_t duration) override;
    void NewAdEvent(AdAction adAction, AdType adType, const std::string& adProviderName,
                    const std::string& adPlacement, AdError noAdReason) override;

    void NewDesignEvent(const std::string& eventName) override;
    void NewDesignEvent(const std::string& eventName, float eventValue) override;

    void NewProgressionEvent(ProgressionStatus progressionStatus,
                             const std::string& progression) override;
    void NewProgressionEvent(ProgressionStatus progressionStatus, const std::string& progression,
                             int score) override;

    void StartTimer(const std::string& key) override;
    void PauseTimer(const std::string& key) override;
    void ResumeTimer(const std::string& key) override;
    std::int64_t StopTimer(const std::string& key) override;
};

}  // namespace Korvane::GameAnalytics
