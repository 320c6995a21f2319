/*
 * Plays the real game in a simulated runtime to test the two prompts that lead to the app store:
 * the rating panel after the third win and the update prompt at the start. Both tests boot the
 * game, step it until the prompt shows and click its buttons by name. The opened URLs and the
 * level phase then tell whether the prompt did its work and let the game go on.
 */
#include <gmock/gmock.h>

#include "app/register_types.h"
#include "bots/level_runner.h"
#include "engine/assets/application.h"
#include "engine/base/time.h"
#include "support/http_server.h"
#include "support/pointer.h"

namespace Korvane::Pellora {
namespace {

using playtest::Bot;
using playtest::BotKind;
using playtest::CurrentPhase;
using playtest::LevelPhase;
using testing::ElementsAre;

// An object that is missing counts as not shown, so this can be asked before a prompt exists.
bool IsShown(std::string_view name) {
    const auto object = engine::SceneObject::Find(name);
    return object && object->ActiveInHierarchy();
}

TEST(RateUs, ShowsAfterTheThirdWinOnlyAndEitherButtonLeavesTheClaimReachable) {
    for (const std::string_view button : {"RateUsOkButton", "RateUsCancelButton"}) {
        SCOPED_TRACE(button);
        support::TestRuntime runtime(RegisterAllTypes);
        support::Pointer pointer(runtime);
        runtime.Runtime().Boot();
        const auto bot = Bot::Create(BotKind::Skilled, 1);
        playtest::LevelRunner runner(runtime.Runtime(), *bot);
        // The check runs at each moment that the runner reports, so a panel that shows up in
        // mid-level fails too.
        const auto playWithoutThePanel = [&] {
            runner.PlayLevel([](const playtest::Moment& moment) {
                ASSERT_FALSE(IsShown("RateUsPanel")) << "level " << moment.Level;
            });
        };

        playWithoutThePanel();
        playWithoutThePanel();
        // The third level is stepped here rather than by the runner, so that stepping stops as
        // soon as the panel shows.
        ASSERT_TRUE(runtime.StepUntil(
            [&] {
                bot->Act();
                return IsShown("RateUsPanel");
            },
            300.0f));
        // The bot is still steering.
        pointer.Release();
        runtime.Advance(2.0f);
        pointer.Click(button);
        runtime.Advance(0.5f);
        EXPECT_EQ(runtime.OpenedUrls().size(), button == "RateUsOkButton" ? 1U : 0U);

        pointer.Click("ClaimButton");
        ASSERT_TRUE(runtime.StepUntil([] { return CurrentPhase() != LevelPhase::EndPanel; }));
        playWithoutThePanel();
    }
}

TEST(UpdatePromptThreads, ShowsOverTheLevelWhenTheStoreHasANewerVersion) {
    // Declared before the runtime and so destroyed after it: the server outlives the game that
    // asks it.
    support::HttpServer store;
    store.Serve("/store/apps/details", {.Body = R"([["99.0.0"]])"});
    support::TestRuntime runtime(RegisterAllTypes);
    engine::Application::Current().Settings["AndroidStoreUrl"] = store.Url();
    // The prompt's five seconds must not run out while the answer takes real time.
    engine::Time::SetScale(0.0f);
    runtime.Runtime().Boot();

    ASSERT_TRUE(runtime.StepUntilThreadsDeliver([] { return IsShown("UpdatePrompt"); }));
    engine::Time::SetScale(1.0f);
    runtime.Advance(1.0f);
    support::Pointer(runtime).Click("UpdateOkButton");
    runtime.Step();

    EXPECT_THAT(runtime.OpenedUrls(), ElementsAre("market://details?id=com.korvane.pellora"));
    EXPECT_FALSE(IsShown("UpdatePrompt"));
    EXPECT_EQ(CurrentPhase(), LevelPhase::StartScreen);
}

}  // namespace
}  // namespace Korvane::Pellora
