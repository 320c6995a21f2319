/*
 * Forwards level start, success and fail messages to the analytics service. Startup resolves the
 * two services first and subscribes second, because the handlers use both.
 */
#include "level/level/tav_level_analytics_service.h"

#include "core/messaging/listen.h"
#include "level/events/tav_level_events.h"
#include "services/analytics/kor_game_analytics.h"

namespace Korvane::HyperCasual::Analytics::Level {

using HyperCasual::Level::Events::TavLevelEvents;

void TavLevelAnalyticsService::Construct(const KorDependencies& dependencies) {
    Analytics = dependencies.Get<Engine::Analytics::IKorAnalytics>(0);
    LevelInfoService = dependencies.Get<HyperCasual::Level::ITavLevelInfoService>(1);
}

void TavLevelAnalyticsService::HandleStarted() {
    Construct({GameAnalytics::KorGameAnalytics::Instance(),
               HyperCasual::Level::TavLevelInfoService::Instance()});
    RegisterEventHandlers();
}

void TavLevelAnalyticsService::RegisterEventHandlers() {
    // The number is read when a message arrives, not when subscribing. Only LoadNextLevel() raises
    // it, so a level that started as 4 also succeeds as 4.
    Listen<TavLevelEvents::OnFail>(*this, [this] { Analytics->LevelFail(LevelIndex()); });
    Listen<TavLevelEvents::OnStart>(*this, [this] { Analytics->LevelStart(LevelIndex()); });
    Listen<TavLevelEvents::OnSuccess>(*this, [this] { Analytics->LevelSuccess(LevelIndex()); });
}

}  // namespace Korvane::HyperCasual::Analytics::Level
