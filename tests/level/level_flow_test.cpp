/*
 * Boots the game's own start scene with made-up level scenes behind it and checks which level
 * loads, what is stored and what is logged. Control runs through the message bus: a test publishes
 * a request or clicks a button, lets time pass, then reads the active scene, the stored records or
 * the log. Two records matter, "LevelInfo" and "UserInfo", and they survive a relaunch, so tests
 * relaunch to show what a player would resume with.
 */
#include <gmock/gmock.h>

#include "app/register_types.h"
#include "core/messaging/kor_message_bus.h"
#include "engine/assets/application.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "level/events/tav_level_events.h"
#include "level/level/tav_level_load_service.h"
#include "level/user/tav_user_info_service.h"
#include "support/analytics_log.h"
#include "support/pointer.h"

namespace {

namespace KorMessageBus = Korvane::Reactive::KorMessageBus;
namespace Preferences = engine::Preferences;
using Korvane::HyperCasual::Level::TavLevelLoadService;
using Korvane::HyperCasual::Level::Events::TavLevelEvents;
using testing::ElementsAre;
using testing::HasSubstr;

using Names = std::vector<std::string>;

// Built as exact text, because the tests compare it with the stored string: field order and the
// lack of spaces count.
std::string Record(int current, int fake) {
    return fmt::format(R"({{"CurrentLevelIndex":{},"FakeLevelIndex":{}}})", current, fake);
}

class LevelFlow : public testing::Test {
protected:
    /// Launches the shipped boot scene, with those scenes after it in the build list.
    void Boot(const Names& names) {
        auto& scenes = engine::Application::Current().Scenes;
        // The boot scene takes build index 0, so the first named level gets 1. The list and the
        // assets must be complete before the boot below reads them.
        scenes = {"Scenes/Boot"};
        for (const std::string& name : names) {
            scenes.push_back("Test/" + name);
            runtime.WriteAsset(scenes.back(),
                               R"({"Children": [{"Template": "scenes/level_screen"}]})");
        }
        runtime.Runtime().Boot();
        Settle();
    }

    // Outlasts the waits and fades between a request and the screen that answers it. A result view
    // alone takes 45 frames, 0.75 seconds, to appear by default.
    void Settle() { runtime.Advance(1.2f); }

    /// The scenes that advancing so many times leads through.
    Names Advance(int times) {
        Names visited;
        for (int i = 0; i < times; ++i) {
            KorMessageBus::Publish<TavLevelEvents::OnLoadNext>();
            Settle();
            visited.push_back(engine::Scenes::Active().Name);
        }
        return visited;
    }

    // The instance is handed out under another type, so it is cast back to reach the scene list
    // and the tutorial switch.
    static TavLevelLoadService& Loader() {
        return *TavLevelLoadService::Instance().As<TavLevelLoadService>();
    }

    static std::string Label() {
        return engine::SceneObject::Find("Screen/Label")->GetComponent<engine::Text>()->GetText();
    }

    support::TestRuntime runtime{Korvane::RegisterAllTypes};
    support::Pointer pointer{runtime};
};

TEST_F(LevelFlow, PlaysWinsFailsAndResumesThroughRealScenesAndButtons) {
    Boot({"Level0", "Level1", "Level2"});
    EXPECT_EQ(Label(), "Level 1");
    Names heard;
    // Declared after the list its callbacks write to, so the subscriptions end before that list is
    // destroyed. They also start after the boot, which is why the first load of Level0 is not
    // heard.
    engine::CompositeDisposable listening;
    listening.Add(KorMessageBus::OnEvent<TavLevelEvents::OnEnd>().Subscribe(
        [&] { heard.emplace_back("end"); }));
    listening.Add(KorMessageBus::OnEvent<TavLevelEvents::OnUnLoad>().Subscribe(
        [&](const auto& message) { heard.push_back("-" + message.LevelScene.Name); }));
    listening.Add(KorMessageBus::OnEvent<TavLevelEvents::OnLoad>().Subscribe(
        [&](const auto& message) { heard.push_back("+" + message.LevelScene.Name); }));

    pointer.Tap();
    KorMessageBus::Publish<TavLevelEvents::OnSuccess>();
    // The end is announced within the publish itself; unloading waits for the button.
    EXPECT_THAT(heard, ElementsAre("end"));
    Settle();
    pointer.Click("Next");
    Settle();
    EXPECT_EQ(Label(), "Level 2");

    pointer.Tap();
    KorMessageBus::Publish<TavLevelEvents::OnFail>();
    Settle();
    pointer.Click("Restart");
    Settle();
    // A restart unloads and reloads the same scene, hence Level1 on both sides of the last pair.
    EXPECT_THAT(heard, ElementsAre("end", "-Level0", "+Level1", "end", "-Level1", "+Level1"));
    // Analytics counts levels from 0 while the label counts from 1. The restarted level has no
    // second "Start", as nobody has tapped since.
    EXPECT_THAT(support::AnalyticsEvents(runtime, "progression"),
                ElementsAre("Start Level-0", "Complete Level-0", "Start Level-1", "Fail Level-1"));

    runtime.Relaunch();
    Boot({"Level0", "Level1", "Level2"});
    EXPECT_EQ(engine::Scenes::Active().Name, "Level1");
    EXPECT_EQ(Label(), "Level 2");
    EXPECT_THAT(runtime.TakeWarnings(), testing::IsEmpty());
}

TEST_F(LevelFlow, FindsLevelsByTheEndOfTheirNames) {
    Boot({"TutorialLevel0", "level1", "Level", "Level2b", "BonusLevel4", "Level99999999999"});
    Names found;
    for (const auto& scene : Loader().LevelScenes()) {
        found.push_back(fmt::format("{} {} {} {}", scene.Path, scene.BuildIndex, scene.LevelIndex,
                                    scene.IsTutorial));
    }
    // A level's name must end in "Level" and a number, with that capital letter. This drops
    // "level1", "Level" and "Level2b", but they still take up build indexes 2 to 4, so
    // "BonusLevel4" is at 5. Its level index comes from the name.
    EXPECT_THAT(found, ElementsAre("Test/TutorialLevel0 1 0 true", "Test/BonusLevel4 5 4 false"));
    // This number does not fit an int, so the scene is left out with a warning rather than an
    // error.
    EXPECT_THAT(runtime.TakeWarnings(), ElementsAre(HasSubstr("Level99999999999")));
}

TEST_F(LevelFlow, ALevelSceneLoadsAloneOrBesideTheOpenScenesAsItsParametersSay) {
    Boot({"Level0", "Level1"});
    Names loads;
    const auto subscription = engine::Scenes::Loaded().Subscribe([&](const engine::Scene& scene,
                                                                     engine::LoadMode mode) {
        loads.push_back(scene.Name + (mode == engine::LoadMode::Additive ? " beside" : " alone"));
    });
    const auto& level0 = Loader().LevelScenes()[0];
    const auto& level1 = Loader().LevelScenes()[1];
    const engine::SceneLoadParameters beside{.Mode = engine::LoadMode::Additive};

    // The four loads below pair both methods with both modes. An additive load leaves the active
    // scene as it was; a single load makes the new scene active.
    level1.Load(beside);
    runtime.Step();
    EXPECT_THAT(loads, ElementsAre("Level1 beside"));
    EXPECT_EQ(engine::Scenes::Active().Name, "Level0");

    level1.LoadAsync(engine::SceneLoadParameters{});
    runtime.Step();
    EXPECT_THAT(loads, ElementsAre("Level1 beside", "Level1 alone"));
    EXPECT_EQ(engine::Scenes::Active().Name, "Level1");

    level0.LoadAsync(beside);
    runtime.Step();
    level0.Load(engine::SceneLoadParameters{});
    runtime.Step();
    EXPECT_THAT(loads,
                ElementsAre("Level1 beside", "Level1 alone", "Level0 beside", "Level0 alone"));
    EXPECT_EQ(engine::Scenes::Active().Name, "Level0");
    EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

TEST_F(LevelFlow, SkipsTutorialsAfterTheFirstPassUnlessToldNotTo) {
    Boot({"TutorialLevel0", "Level1", "TutorialLevel2"});
    // The first pass plays the tutorials. The third advance wraps round and passes over
    // TutorialLevel0; the fourth passes over TutorialLevel2 and TutorialLevel0 and lands on Level1
    // again.
    EXPECT_THAT(Advance(4), ElementsAre("Level1", "TutorialLevel2", "Level1", "Level1"));
    Loader().WillSkipTutorialLevelsTheNextTime = false;
    EXPECT_THAT(Advance(2), ElementsAre("TutorialLevel2", "TutorialLevel0"));
    // The fake index counts advances, 4 + 2 = 6, not scenes passed over, while the current index
    // is that of TutorialLevel0.
    EXPECT_EQ(Preferences::GetString("LevelInfo"), Record(0, 6));
}

TEST_F(LevelFlow, RefusesToSkipWhenEveryLevelIsATutorial) {
    Boot({"TutorialLevel0", "TutorialLevel1"});
    // The first advance is still within the first pass. The second finds nothing to skip to, so
    // the scene stays and neither index moves from 1.
    EXPECT_THAT(Advance(2), ElementsAre("TutorialLevel1", "TutorialLevel1"));
    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre(HasSubstr("All levels is tutorial and you're trying to skip.")));
    EXPECT_EQ(Preferences::GetString("LevelInfo"), Record(1, 1));
}

TEST_F(LevelFlow, AStoredLevelThatNoSceneHasIsLoggedAndAdvancesToTheFirst) {
    constexpr int kHighest = std::numeric_limits<int>::max();
    for (const int stored : {7, -3, kHighest}) {
        runtime.Relaunch();
        // Stored between the relaunch and the boot: a save on quitting could overwrite an earlier
        // write, and the boot would miss a later one.
        Preferences::SetString("LevelInfo", Record(stored, kHighest));
        Boot({"Level0", "Level1"});
        EXPECT_THAT(runtime.TakeErrors(),
                    ElementsAre(fmt::format("Couldn't load level at index '{}' because of not "
                                            "found in level scenes indexes",
                                            stored)));
        EXPECT_THAT(Advance(1), ElementsAre("Level0"));
        // The fake index is already the largest int and must stay there instead of overflowing;
        // the same goes for stepping on from a current index of that size.
        EXPECT_EQ(Preferences::GetString("LevelInfo"), Record(0, kHighest));
    }
}

TEST_F(LevelFlow, TheFirstLoadWaitsForItsDelay) {
    // With an empty build list the load is bound to fail, so its error marks the moment it was
    // tried: after 1.45 seconds not yet, after 1.55 seconds done.
    engine::Application::Current().Scenes.clear();
    runtime.Add<TavLevelLoadService>()->InitialStartLevelDelaySeconds = 1.5f;
    runtime.Advance(1.45f);
    EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
    runtime.Advance(0.1f);
    EXPECT_THAT(
        runtime.TakeErrors(),
        ElementsAre("Couldn't load level at index '0' because of not found in build settings"));
}

TEST_F(LevelFlow, RecordsThatAreMissingOrUnreadableBecomeTheDefaults) {
    // The count is of errors per boot. Unparsable text, or JSON of the wrong shape, gives two
    // because it sits in both records and each reports it, quoting the text. A JSON null counts as
    // no record and is not an error.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"null", 0}, {"{\"Current", 2}, {"[1]", 2}};
    for (const auto& [stored, errorCount] : cases) {
        runtime.Relaunch();
        Preferences::SetString("LevelInfo", stored);
        Preferences::SetString("UserInfo", stored);
        Boot({"Level0"});
        EXPECT_EQ(Preferences::GetString("LevelInfo"), Record(0, 0));
        EXPECT_EQ(Preferences::GetString("UserInfo"), R"({"UserName":"You"})");
        EXPECT_THAT(runtime.TakeErrors(),
                    testing::AllOf(testing::SizeIs(errorCount), testing::Each(HasSubstr(stored))));
    }
}

TEST_F(LevelFlow, QuittingSavesOnlyTheRecordsThatWereLoaded) {
    Preferences::SetString("LevelInfo", Record(3, 7));
    runtime.Spawn(R"({"Components": {"TavAutoSaveService": {}}})");
    runtime.Step(2);
    // Reading the user info is what loads it, which makes it due for saving when the relaunch
    // quits. Nothing here loads the level info, so its record must stay as it was and not turn
    // into defaults.
    Korvane::HyperCasual::User::TavUserInfoService::Instance()->UserInfo().UserName = "Ada";
    runtime.Relaunch();
    EXPECT_EQ(Preferences::GetString("LevelInfo"), Record(3, 7));
    EXPECT_EQ(Preferences::GetString("UserInfo"), R"({"UserName":"Ada"})");
}

TEST_F(LevelFlow, AListenerWithNoLoadServiceIgnoresRequests) {
    runtime.Spawn(R"({"Components": {"TavLevelEndEventsListener": {}}})");
    runtime.Step();
    KorMessageBus::Publish<TavLevelEvents::OnLoadNext>();
    KorMessageBus::Publish<TavLevelEvents::OnRestart>();
    EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

}  // namespace
