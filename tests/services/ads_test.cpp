/*
 * Runs the ads manager and its AdMob and fake providers against the local ads network. The fixture
 * writes the ad unit ids, spawns the manager with a provider and presses the ad's buttons through
 * a pointer. A show returns a task, which ends when the ad closes or fails, and its result is
 * compared as one line of text. The analytics log gives a second view of the same show. Network
 * settings such as LoadError and Reward are changed between steps to steer the next answer.
 */
#include <gmock/gmock.h>

#include "sdk/ads/local_ads.h"
#include "sdk/sdks.h"
#include "services/admob/kor_admob_ads_provider.h"
#include "services/ads/kor_ads_manager.h"
#include "services/register_types.h"
#include "support/analytics_log.h"
#include "support/pointer.h"

namespace {

namespace Ads = Korvane::Engine::Monetization::Ads;
using Ads::KorAdsManager;
using Ads::KorFakeAdsProvider;
using Ads::Model::KorBannerAdPosition;
using Korvane::Admob::Monetization::Ads::KorAdmobAdsProvider;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

/// The flags that are set, and the reason for a failure.
std::string Summary(const Ads::Model::KorAdShowResult& result) {
    // The words come in this fixed order, whatever order the callbacks had. A failure ends in its
    // reason, as in "failed: No fill".
    return fmt::format("{}{}{}{}{}{}", result.IsLoaded ? "loaded " : "",
                       result.IsOpened ? "opened " : "", result.IsClicked ? "clicked " : "",
                       result.IsClosed ? "closed" : "", result.IsFailed ? "failed: " : "",
                       result.Exception ? result.Exception->what() : "");
}

class AdsTest : public testing::Test {
protected:
    // The ids b, i and r come back at the end of the analytics lines, which tells the three kinds
    // of ad apart. The asset name starts with the platform after "Kor", so it serves Android.
    AdsTest() {
        runtime.WriteAsset("Monetization/Ads/KorAndroidAdUnitIds", R"({"Type": "KorAdUnitIds",
            "bannerAdUnitId": "b", "interstitialAdUnitId": "i", "rewardedAdUnitId": "r"})");
    }

    // The provider is taken from the manager rather than from the spawned object, so the tests use
    // the one the manager has chosen. Ads are not loaded yet when this returns.
    void Launch() {
        runtime.Spawn(R"({"Components": {
            "KorAdsManager": {}, "KorAdmobAdsProvider": {"isAutoInitialized": true}}})");
        provider = KorAdsManager::Instance()->Online().As<KorAdmobAdsProvider>();
    }

    // Banners are left out of the wait because they load when they are shown. ASSERT_TRUE needs a
    // function returning void, and on failure it leaves this helper, not the test that called it.
    void LaunchAndLoad() {
        Launch();
        ASSERT_TRUE(StepUntil(
            [&] { return provider->IsInterstitialAdReady() && provider->IsRewardedAdReady(); }));
    }

    // The kind of stepping follows the network's flag, so a test sets CallsBackFromAnotherThread
    // before it waits for anything.
    bool StepUntil(const std::function<bool()>& condition) {
        return network.CallsBackFromAnotherThread ? runtime.StepUntilThreadsDeliver(condition)
                                                  : runtime.StepUntil(condition);
    }

    // Result() rethrows what ended the task, so a cancelled show surfaces here as an exception.
    template <class T>
    T Finish(const engine::Task<T>& show) {
        StepUntil([&] { return show.IsCompleted(); });
        return show.Result();
    }

    std::vector<std::string> Reports() const { return support::AnalyticsEvents(runtime, "ad"); }

    support::TestRuntime runtime{Korvane::RegisterServicesTypes};
    support::Pointer pointer{runtime};
    // The cast throws std::bad_cast if sdk::Ads() is another implementation. The pointer above is
    // built from runtime, so runtime has to stay declared before it.
    sdk::LocalAds& network = dynamic_cast<sdk::LocalAds&>(sdk::Ads());
    engine::Ref<KorAdmobAdsProvider> provider;
};

using AdsThreads = AdsTest;

// The manager has settled on the fake provider by the time the real one joins its object, and it
// does not switch. The fake one's task is complete on return, so Result() needs no step.
TEST_F(AdsTest, AManagerWithNoProviderKeepsToTheFakeOne) {
    const auto manager = KorAdsManager::Instance();
    EXPECT_EQ(manager->Online(), KorFakeAdsProvider::Instance());
    manager.As<engine::Component>()->GetSceneObject().AddComponent<KorAdmobAdsProvider>();
    EXPECT_EQ(manager->Online(), manager->Offline());

    const auto result = manager->Online()->ShowRewardedAdAsync().Result();
    EXPECT_EQ(Summary(result), "loaded closed");
    EXPECT_TRUE(result.IsReceivedReward);
}

TEST_F(AdsTest, AProviderTakesOnlyAnAnalyticsServiceFromItsDependencies) {
    const auto provider = KorFakeAdsProvider::Instance().As<KorFakeAdsProvider>();
    const auto analytics = Korvane::GameAnalytics::KorGameAnalytics::Instance();
    // The first call sets the service that the empty and null lists below must leave in place. A
    // dependency of the wrong type throws instead of being skipped.
    provider->Construct({analytics});
    for (const Korvane::KorDependencies& ignored :
         {Korvane::KorDependencies{}, Korvane::KorDependencies{nullptr}}) {
        provider->Construct(ignored);
        EXPECT_EQ(provider->Analytics(), analytics);
    }
    EXPECT_THROW(provider->Construct({provider}), engine::InvalidCastError);
}

TEST_F(AdsTest, InitialisesOnceEvenWithAnAdapterThatIsNotReady) {
    network.Adapters["Late"] = {sdk::AdapterState::NotReady, "Timed out", 30};
    int announcements = 0;
    const auto listening =
        Korvane::Reactive::KorMessageBus::OnEvent<Ads::Events::KorAdsEvents::OnInitialized>()
            .Subscribe([&] { ++announcements; });
    LaunchAndLoad();
    // Setting the flag a second time must not publish OnInitialized again, so announcements stays
    // at 1.
    provider->SetIsInitialized(true);

    EXPECT_EQ(announcements, 1);
    EXPECT_FALSE(provider->IsReady()) << "a banner loads only when it is shown";
    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre("Adapter 'Late' not ready. AdapterStatus: "
                            R"({"InitializationState":0,"Description":"Timed out","Latency":30})"));
    EXPECT_THAT(runtime.TakeLog(engine::LogLevel::Info),
                testing::IsSupersetOf(
                    {"Adapter 'LocalAds' is initialized.\n", "Requested new interstital ad\n"}));
}

// Clicking the ad does not end the show; closing it does. The last report gives the time on screen
// in milliseconds: 2000, without the 5 seconds that pass while the runtime is paused.
TEST_F(AdsTest, AnInterstitialEndsWhenItIsClosedAndIsTimedWithoutPauses) {
    LaunchAndLoad();
    const auto show = provider->ShowInterstitialAdAsync();
    runtime.Step(59);
    pointer.Click("AdButton");
    runtime.Runtime().SetPaused(true);
    runtime.Advance(5.0f);
    runtime.Runtime().SetPaused(false);
    runtime.Step(58);
    EXPECT_FALSE(show.IsCompleted());
    pointer.Click("CloseAdButton");

    EXPECT_EQ(Summary(Finish(show)), "loaded opened clicked closed");
    EXPECT_THAT(Reports(), ElementsAre("Show Interstitial admob i", "Clicked Interstitial admob i",
                                       "Show Interstitial admob i 2000"));
    // A closed ad is used up. The next one is requested without another call from the test.
    EXPECT_FALSE(provider->IsInterstitialAdReady());
    EXPECT_TRUE(StepUntil([&] { return provider->IsInterstitialAdReady(); }));
}

TEST_F(AdsTest, ShowsThatComeEarlyOrTogetherWaitTheirTurn) {
    Launch();
    // Both shows are asked for before the loop body first runs, and before an ad has loaded. The
    // second ad appears after the first closes, so each round needs its own second of time and its
    // own click.
    for (const auto& show :
         {provider->ShowInterstitialAdAsync(), provider->ShowInterstitialAdAsync()}) {
        runtime.Advance(1.0f);
        EXPECT_FALSE(show.IsCompleted());
        pointer.Click("CloseAdButton");
        EXPECT_EQ(Summary(Finish(show)), "loaded opened closed");
    }
}

TEST_F(AdsTest, AFailedShowSaysWhyAndAFreshAdFollows) {
    network.LoadError = {"No fill"};
    Launch();
    // Nothing has stepped since Launch, so this show fails at once with its own reason instead of
    // the network's.
    EXPECT_EQ(Summary(provider->ShowBannerAdAsync().Result()), "failed: There is no ad to show");
    runtime.Advance(1.0f);
    EXPECT_EQ(Summary(Finish(provider->ShowBannerAdAsync())), "failed: No fill");
    EXPECT_FALSE(provider->IsInterstitialAdReady());
    EXPECT_EQ(Summary(provider->ShowInterstitialAdAsync().Result()), "failed: No fill");

    // The network now fills requests but refuses to show. The interstitial is loaded anew by its
    // show, hence the Finish, and fails at the later stage. Each of the four failures leaves one
    // FailedShow line.
    network.LoadError.reset();
    network.RefusesToShow = true;
    EXPECT_EQ(Summary(Finish(provider->ShowInterstitialAdAsync())),
              "failed: The ad cannot be shown");
    EXPECT_THAT(Reports(),
                ElementsAre("FailedShow Banner admob b", "FailedShow Banner admob b",
                            "FailedShow Interstitial admob i", "FailedShow Interstitial admob i"));

    EXPECT_TRUE(StepUntil([&] { return provider->IsInterstitialAdReady(); }));
    // RefusesToShow is still set here, and the banner appears all the same.
    EXPECT_EQ(Summary(Finish(provider->ShowBannerAdAsync())), "loaded closed");
}

TEST_F(AdsTest, ABannerStaysWhereItIsPutUntilItIsHidden) {
    // The centres fit a 960 by 150 banner on a 1080 by 1920 screen with y pointing up: at the top
    // right x is 1080 - 480 = 600 and y is 1920 - 75 = 1845. Position 9 has no name of its own
    // here and lands where Bottom does.
    const std::pair<KorBannerAdPosition, engine::Vec2> cases[] = {
        {KorBannerAdPosition::TopRight, {600.0f, 1845.0f}},
        {KorBannerAdPosition::Bottom, {540.0f, 75.0f}},
        {KorBannerAdPosition::Center, {540.0f, 960.0f}},
        {KorBannerAdPosition{9}, {540.0f, 75.0f}},
    };
    LaunchAndLoad();
    // Each show follows the last without a hide in between, so a banner already up has to give way
    // to the new position.
    for (const auto& [position, middle] : cases) {
        EXPECT_EQ(Summary(Finish(provider->ShowBannerAdAsync(position))), "loaded closed");
        EXPECT_EQ(support::Pointer::PositionOf("Banner"), middle);
    }
    provider->HideBannerAd();
    EXPECT_ANY_THROW(support::Pointer::PositionOf("Banner"));
}

TEST_F(AdsTest, TheVisitBehindABannerIsTimedAndEndsTheBanner) {
    LaunchAndLoad();
    Finish(provider->ShowBannerAdAsync());
    // This goes one second past a refresh, which must neither make the banner unready nor add a
    // second Show line to the reports.
    runtime.Advance(sdk::LocalAds::kBannerRefreshSeconds + 1.0f);
    EXPECT_TRUE(provider->IsReady());

    // Clicking the banner opens a card, and the 500 ms reported cover the visit to it, not the
    // long wait before. Closing the card takes the banner away too.
    pointer.Click("Banner");
    runtime.Step(28);
    pointer.Click("TestAdCard/Card/CloseAdButton");
    EXPECT_THAT(Reports(), ElementsAre("Show Banner admob b", "Clicked Banner admob b",
                                       "Show Banner admob b 500"));
    EXPECT_EQ(provider->CurrentAdUnitId, "");
    EXPECT_ANY_THROW(support::Pointer::PositionOf("Banner"));
}

// The AdMob provider is still the one in use, but it hands each call to the fake one: results are
// ready without a step, nothing is reported and no ad is requested.
TEST_F(AdsTest, TheFakeProviderAnswersWhenAdsAreOff) {
    runtime.WriteAsset("Monetization/Ads/KorAdsConfig",
                       R"({"Type": "KorAdsConfig", "isEnabled": false})");
    Launch();
    runtime.Advance(1.0f);

    EXPECT_FALSE(KorAdsManager::Instance()->IsEnabled());
    EXPECT_TRUE(provider->IsReady());
    EXPECT_EQ(Summary(provider->ShowInterstitialAdAsync().Result()), "loaded closed");
    EXPECT_EQ(Summary(provider->ShowBannerAdAsync().Result()), "loaded closed");
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_THAT(runtime.TakeLog(engine::LogLevel::Info),
                Each(testing::Not(testing::StartsWith("Requested"))));
}

TEST_F(AdsTest, AdsSwitchedOnAfterTheStartAreRequestedByTheirShow) {
    runtime.WriteAsset("Monetization/Ads/KorAdsConfig",
                       R"({"Type": "KorAdsConfig", "isEnabled": false})");
    Launch();
    runtime.Advance(1.0f);
    // Nothing was requested at launch, so switching ads on leaves no interstitial ready. Each show
    // below has to request its ad first.
    provider->Config()->SetIsEnabled(true);
    EXPECT_FALSE(provider->IsInterstitialAdReady());

    EXPECT_EQ(Summary(Finish(provider->ShowBannerAdAsync())), "loaded closed");
    const auto show = provider->ShowInterstitialAdAsync();
    // The click needs a card on screen, and this second gives the ad time to load and open.
    runtime.Advance(1.0f);
    pointer.Click("TestAdCard/Card/CloseAdButton");
    EXPECT_EQ(Summary(Finish(show)), "loaded opened closed");

    network.LoadError = {"No fill"};
    EXPECT_EQ(Summary(Finish(provider->ShowRewardedAdAsync())), "failed: No fill");
}

TEST_F(AdsTest, AMissingAssetIsLoggedAndLeavesAdsOff) {
    Launch();
    provider->SetDirectory("Nowhere/");
    EXPECT_FALSE(KorAdsManager::Instance()->IsEnabled());
    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre("Could not find any 'KorAdsConfig' file under 'Nowhere/' path"));

    // With a config supplied, the search moves on to the ad unit ids and fails there. The show
    // still completes, answered by the fake provider.
    provider->SetConfig(engine::Assets::Create<Ads::Configuration::Model::KorAdsConfig>());
    EXPECT_EQ(Summary(provider->ShowInterstitialAdAsync().Result()), "loaded closed");
    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre("Could not find any 'KorAdUnitIds' file under 'Nowhere/' path"));
}

TEST_F(AdsTest, WithoutAPlatformNameNoAdUnitIdsAreAskedFor) {
    runtime.WriteAsset("Monetization/Ads/KorAdUnitIds", R"({"Type": "KorAdUnitIds"})");
    engine::Application::Current().Platform = "";
    const auto nameless = runtime.Add<KorAdmobAdsProvider>();

    EXPECT_FALSE(nameless->AdUnitIds());
    EXPECT_THAT(
        runtime.TakeErrors(),
        ElementsAre("Could not find any 'KorAdUnitIds' file under 'Monetization/Ads/' path"));
}

TEST_F(AdsTest, AnUnsupportedPlatformFallsBackWithAWarning) {
    struct Unsupported : KorAdmobAdsProvider {
        bool IsSupportedPlatform() const override { return false; }
    };
    // This provider is added without isAutoInitialized, so the test initialises it. It counts as
    // initialised despite the warning, and its shows complete at once through the fake one.
    const auto unsupported = runtime.Add<Unsupported>();
    unsupported->Initialize();

    EXPECT_TRUE(unsupported->IsInitialized());
    EXPECT_EQ(Summary(unsupported->ShowRewardedAdAsync().Result()), "loaded closed");
    EXPECT_THAT(runtime.TakeWarnings(),
                ElementsAre("Android is unsupported platform for 'Kor Ads'. Using fake one."));
}

TEST_F(AdsTest, DestroyingTheProviderEndsItsShowAndRemovesTheCard) {
    LaunchAndLoad();
    const auto show = provider->ShowInterstitialAdAsync();
    // Destroying the provider cancels the pending task, so a waiting caller gets CancelledError
    // instead of hanging. Finish throws it from Result().
    engine::DestroyImmediate(provider);
    EXPECT_THROW(Finish(show), engine::CancelledError);
    EXPECT_FALSE(engine::SceneObject::Find("TestAdCard"));
}

TEST_F(AdsThreads, RewardsArriveWhenTheSdkCallsBackFromAnotherThread) {
    network.CallsBackFromAnotherThread = true;
    LaunchAndLoad();
    // The unrewarded round sits between two rewarded ones, so an amount or type left over from the
    // first would show up in the second. Two earned rounds make two RewardReceived lines.
    for (const bool isEarned : {true, false, true}) {
        network.Reward = isEarned ? std::optional(sdk::AdReward{2.5, "gems"}) : std::nullopt;
        ASSERT_TRUE(StepUntil([&] { return provider->IsRewardedAdReady(); }));
        const auto show = provider->ShowRewardedAdAsync();
        pointer.Click("AdButton");
        pointer.Click("CloseAdButton");

        const auto result = Finish(show);
        EXPECT_EQ(Summary(result), "loaded opened clicked closed");
        EXPECT_EQ(result.IsReceivedReward, isEarned);
        EXPECT_EQ(result.Amount, isEarned ? 2.5 : 0.0);
        EXPECT_EQ(result.Type, isEarned ? "gems" : "");
    }
    EXPECT_THAT(Reports(), Contains("RewardReceived RewardedVideo admob r").Times(2));
}

}  // namespace
