#pragma once

#include "level/level/tav_level_info_service.h"
#include "services/analytics/i_kor_analytics.h"

namespace Korvane::HyperCasual::Analytics::Level {

class ITavLevelAnalyticsService : public ITavService {};

/// Reports each start, success and fail under the number of levels that the player has advanced.
class TavLevelAnalyticsService
    : public TavServiceBase<ITavLevelAnalyticsService, TavLevelAnalyticsService> {
public:
    engine::Ref<Engine::Analytics::IKorAnalytics> Analytics;
    engine::Ref<HyperCasual::Level::ITavLevelInfoService> LevelInfoService;

    /// Takes those two services, in that order.
    void Construct(const KorDependencies& dependencies) override;

protected:
    void HandleStarted() override;

    virtual void RegisterEventHandlers();

private:
    int LevelIndex() const { return LevelInfoService->LevelInfo().FakeLevelIndex; }
};

}  // namespace Korvane::HyperCasual::Analytics::Level
