/*
 * Drives the local ads, analytics and remote config SDKs through the sdk:: accessors and checks
 * what comes out of them. A support::TestRuntime supplies the engine, its data directory and its
 * clock, which the tests move by hand. Ads and remote config answer through callbacks, so their
 * tests step the runtime until the answer lands.
 */
#include <gmock/gmock.h>

#include "engine/assets/application.h"
#include "engine/ui/button.h"
#include "sdk/analytics/local_analytics.h"
#include "sdk/sdks.h"
#include "support/analytics_log.h"
#include "support/http_server.h"
#include "support/pointer.h"

namespace {

using sdk::LocalAnalytics;
using testing::ElementsAre;
using testing::HasSubstr;

// The menu covers the screen at sorting order 1000 and would count a press that the card let
// through. Two taps away from the close button and the click on it leave the count at 0. The next
// tap reaches the menu, so the card has gone by then.
TEST(LocalAds, TheCardOutlivesASceneLoadAndTakesEveryPress) {
    support::TestRuntime runtime;
    support::Pointer pointer(runtime);
    std::shared_ptr<sdk::FullScreenAd> ad;
    sdk::Ads().LoadInterstitial("unit", {}, [&](auto loaded, const auto&) { ad = loaded; });
    EXPECT_FALSE(ad);
    ASSERT_TRUE(runtime.StepUntil([&] { return ad != nullptr; }));
    ad->Show({});
    EXPECT_FALSE(ad->CanShowAd());

    runtime.WriteAsset("Menu", R"({"Children": [{"Name": "Menu", "Components": {
        "RectTransform": {}, "Canvas": {"SortingOrder": 1000}, "Image": {"CoversScreen": true},
        "Button": {}}}]})");
    runtime.LoadScene("Menu");
    int clicks = 0;
    const auto button = engine::SceneObject::Find("Menu")->GetComponent<engine::Button>();
    const auto listening = button->Clicked().Subscribe([&] { ++clicks; });
    pointer.Tap({5.0f, 5.0f});
    pointer.Tap({-200.0f, 960.0f});
    pointer.Click("CloseAdButton");
    EXPECT_EQ(clicks, 0);

    pointer.Tap();
    EXPECT_EQ(clicks, 1);
}

TEST(LocalAnalytics, KeepsTheNewestEventsInTwoBoundedFiles) {
    support::TestRuntime runtime;
    const std::string padding(1000, 'x');
    // The names alone come to 800,000 characters. The event after the loop holds a newline and
    // quotes, and must still read back unchanged as the newest one.
    for (int i = 0; i < 800; ++i) {
        sdk::Analytics().NewDesignEvent(padding, std::nullopt);
    }
    sdk::Analytics().NewDesignEvent("two\n\"lines\"", 1.5f);

    EXPECT_EQ(support::AnalyticsEvents(runtime, "design").back(), "two\n\"lines\" 1.5");
    for (const auto file : {LocalAnalytics::kFile, LocalAnalytics::kPreviousFile}) {
        EXPECT_LE(file_size(runtime.DataDirectory() / file), LocalAnalytics::kMaxFileBytes);
    }
}

TEST(LocalAnalytics, WarnsOnceWhenItCannotWrite) {
    support::TestRuntime runtime;
    // A directory in the file's place makes opening the file for writing fail. Two events then
    // give a single warning.
    create_directories(runtime.DataDirectory() / LocalAnalytics::kFile);
    sdk::Analytics().NewDesignEvent("a", std::nullopt);
    sdk::Analytics().NewDesignEvent("b", std::nullopt);
    EXPECT_THAT(runtime.TakeWarnings(), ElementsAre(HasSubstr("analytics.jsonl")));
}

TEST(LocalAnalytics, TimersLeaveOutTheirPauses) {
    support::TestRuntime runtime;
    sdk::AnalyticsSdk& analytics = sdk::Analytics();
    analytics.StartTimer("ad");
    // Resuming a running timer and pausing a paused one change nothing: 2 x 0.5 s count, 2 x 2 s
    // do not, and the final 0.25 s makes 1250 ms. Stopping ends the timer, so a second stop gives
    // 0.
    for (int i = 0; i < 2; ++i) {
        runtime.Advance(0.5f);
        analytics.ResumeTimer("ad");
    }
    for (int i = 0; i < 2; ++i) {
        analytics.PauseTimer("ad");
        runtime.Advance(2.0f);
    }
    analytics.ResumeTimer("ad");
    runtime.Advance(0.25f);
    EXPECT_EQ(analytics.StopTimer("ad"), 1250);
    EXPECT_EQ(analytics.StopTimer("ad"), 0);
}

TEST(ShippedSettings, NameNoServiceSoTheGameOpensNoConnection) {
    const support::TestRuntime runtime;
    for (const char* name :
         {"AndroidStoreUrl", "IosStoreUrl", "RandomUserUrl", "RemoteConfigUrl"}) {
        EXPECT_EQ(engine::Application::Current().Settings.at(name), "") << name;
    }
}

TEST(LocalRemoteConfigThreads, EveryFetchCompletesAndOnlyAGoodOneHasValues) {
    // -1 is the default handed to GetFloat, so it marks a missing value. The good reply comes
    // first, so the failures after it also show that a failed fetch drops the earlier 0.75. The
    // last body is valid JSON and is refused for its length.
    const std::pair<support::HttpReply, float> cases[] = {
        {{R"({"Damage": 0.75, "Title": "x"})"}, 0.75f},
        {{R"({"Damage": 2})", 500}, -1.0f},
        {{R"({"Damage": "much"})"}, -1.0f},
        {{R"({"Damage": 2)"}, -1.0f},
        {{"[2]"}, -1.0f},
        {{R"({"Damage": 2})" + std::string(100'000, ' ')}, -1.0f},
    };
    support::HttpServer server;
    support::TestRuntime runtime;
    for (const auto& [reply, damage] : cases) {
        engine::Application::Current().Settings["RemoteConfigUrl"] = server.Serve("/c", reply);
        bool isCompleted = false;
        const auto listening =
            sdk::RemoteConfig().FetchCompleted.Subscribe([&] { isCompleted = true; });
        sdk::RemoteConfig().FetchConfigs("{}", "{}");
        ASSERT_TRUE(runtime.StepUntilThreadsDeliver([&] { return isCompleted; }));
        EXPECT_EQ(sdk::RemoteConfig().GetFloat("Damage", -1.0f), damage)
            << reply.Body.substr(0, 80);
    }
}

}  // namespace
