/*
 * Declares what game code may tell an analytics service: the user, level progress, ad events,
 * design events and timers. Timers feed ad events: a caller starts one under a key, may pause and
 * resume it, and passes the result of StopTimer to the NewAdEvent overload that takes a duration.
 * KorAdsProviderBase uses the open ad's unit identifier as that key.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/contracts/kor_contracts.h"
#include "services/analytics/kor_analytics_enums.h"

namespace Korvane::Engine::Analytics {

/// Where every analytics report goes.
class IKorAnalytics : public virtual IKorInitializable, public virtual IKorNamable {
public:
    /// Empty when there is none.
    virtual const std::string& UserId() const = 0;
    virtual void SetUserId(std::string userId) = 0;

    using IKorInitializable::Initialize;
    /// An empty `userId` leaves the present one.
    virtual void Initialize(const std::string& userId) = 0;

    // The integer forms are a shorthand for the string ones: KorAnalyticsBase turns index 3 into
    // "Level-3".
    virtual void LevelStart(int levelIndex) = 0;
    virtual void LevelStart(const std::string& progression) = 0;
    virtual void LevelSuccess(int levelIndex) = 0;
    virtual void LevelSuccess(const std::string& progression) = 0;
    virtual void LevelFail(int levelIndex) = 0;
    virtual void LevelFail(const std::string& progression) = 0;

    virtual void NewAdEvent(Model::KorAdAction adAction, Model::KorAdType adType,
                            const std::string& adProviderName, const std::string& adPlacement) = 0;
    /// `duration` is what `StopTimer` returned.
    virtual void NewAdEvent(Model::KorAdAction adAction, Model::KorAdType adType,
                            const std::string& adProviderName, const std::string& adPlacement,
                            std::int64_t duration) = 0;
    // KorAdError is a scoped enum and does not convert to an integer, so a reason cannot land in
    // the duration overload by mistake.
    virtual void NewAdEvent(Model::KorAdAction adAction, Model::KorAdType adType,
                            const std::string& adProviderName, const std::string& adPlacement,
                            Model::KorAdError noAdReason) = 0;

    virtual void NewDesignEvent(const std::string& eventName) = 0;
    virtual void NewDesignEvent(const std::string& eventName, float eventValue) = 0;

    virtual void NewProgressionEvent(Model::KorAnalyticsProgressionStatus progressionStatus,
                                     const std::string& progression) = 0;
    virtual void NewProgressionEvent(Model::KorAnalyticsProgressionStatus progressionStatus,
                                     const std::string& progression, int score) = 0;

    // The key is all that ties the four timer calls together, so each must receive the same text.
    virtual void StartTimer(const std::string& key) = 0;
    virtual void PauseTimer(const std::string& key) = 0;
    virtual void ResumeTimer(const std::string& key) = 0;
    /// The time for which it ran, in the service's own unit.
    virtual std::int64_t StopTimer(const std::string& key) = 0;
};

}  // namespace Korvane::Engine::Analytics
