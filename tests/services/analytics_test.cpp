/*
 * Sends events through KorGameAnalytics and reads them back from the local analytics log as lines
 * of text. The enum values of the service are passed beyond their named range to pin down how they
 * are translated. A listener built on the basic events base is checked for its start delay and for
 * how it takes its dependencies.
 */
#include <gmock/gmock.h>

#include "services/analytics/kor_basic_analytics_events_listener_base.h"
#include "support/analytics_log.h"

namespace {

namespace Analytics = Korvane::Engine::Analytics;
using Analytics::Model::KorAdAction;
using Analytics::Model::KorAdError;
using Analytics::Model::KorAdType;
using Analytics::Model::KorAnalyticsProgressionStatus;
using Korvane::GameAnalytics::KorGameAnalytics;
using support::AnalyticsEvents;
using testing::ElementsAre;

TEST(Analytics, LevelsAndDesignEventsReachTheSdkUnderTheUsersName) {
    support::TestRuntime runtime;
    const auto analytics = KorGameAnalytics::Instance();
    EXPECT_EQ(AnalyticsEvents(runtime, "launch").size(), 1);

    analytics->LevelStart(0);
    analytics->LevelSuccess(12);
    analytics->LevelFail(3);
    // Status 4 is outside the translated ones and is logged as Undefined, with the score at the
    // end of the line.
    analytics->NewProgressionEvent(KorAnalyticsProgressionStatus{4}, "Boss", 70);
    EXPECT_THAT(
        AnalyticsEvents(runtime, "progression"),
        ElementsAre("Start Level-0", "Complete Level-12", "Fail Level-3", "Undefined Boss 70"));

    // The name from the first call is still on the Jump event after the second Initialize.
    // SetUserId is what takes it off before Land.
    analytics->Initialize("ada");
    analytics->Initialize("");
    analytics->NewDesignEvent("Jump", 2.5f);
    analytics->SetUserId("");
    analytics->NewDesignEvent("Land");
    EXPECT_THAT(AnalyticsEvents(runtime, "design"), ElementsAre("ada Jump 2.5", "Land"));
}

TEST(Analytics, AdEventsAreTranslatedAndUnknownValuesBecomeUndefined) {
    support::TestRuntime runtime;
    // One number feeds the action, the type and the error, so the line for value v is at index v +
    // 1. Types are known from 1 to 4, actions and errors from 1 to 6: value 5 gives Request and
    // InvalidRequest, but an Undefined type.
    for (int value = -1; value <= 7; ++value) {
        KorGameAnalytics::Instance()->NewAdEvent(KorAdAction{value}, KorAdType{value}, "n", "p",
                                                 KorAdError{value});
    }
    EXPECT_THAT(
        AnalyticsEvents(runtime, "ad"),
        ElementsAre("Undefined Undefined n p Undefined", "Undefined Undefined n p Undefined",
                    "Loaded Video n p Unknown", "Show RewardedVideo n p Offline",
                    "FailedShow Interstitial n p NoFill", "Clicked Banner n p InternalError",
                    "Request Undefined n p InvalidRequest",
                    "RewardReceived Undefined n p UnableToPrecache",
                    "Undefined Undefined n p Undefined"));
}

class Listener : public Analytics::Events::Listener::KorBasicAnalyticsEventsListenerBase<Listener> {
};

TEST(AnalyticsListener, CountsEventsOnlyAfterItsDelay) {
    support::TestRuntime runtime;
    // Time passes before the listener exists, so a delay counted from the start of the runtime
    // would end too early. Five seconds of its own are not yet enough; one more frame is.
    runtime.Advance(2.0f);
    const auto listener = runtime.Add<Listener>();
    EXPECT_EQ(listener->Analytics, KorGameAnalytics::Instance());
    EXPECT_EQ(listener->NicifyValue("[a b]"), "ab");

    runtime.Advance(5.0f);
    EXPECT_FALSE(listener->IsElapsedTimeValid());
    runtime.Step();
    EXPECT_TRUE(listener->IsElapsedTimeValid());

    // A null dependency leaves the analytics service in place, while one of the wrong type throws.
    listener->Construct({nullptr});
    EXPECT_TRUE(listener->Analytics);
    EXPECT_THROW(listener->Construct({listener}), engine::InvalidCastError);
}

}  // namespace
