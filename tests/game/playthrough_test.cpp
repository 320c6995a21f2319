/*
 * Plays whole levels of the complete game, steered by bots. `Play` boots a runtime of its own,
 * lets one runner finish a number of levels and returns their outcomes, which the later tests
 * compare across seeds, skills and upgrade levels. The first test instead lets a bot steer one
 * level, presses the buttons of the following screens itself, and relaunches to see what was
 * stored.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "app/register_types.h"
#include "bots/level_runner.h"
#include "engine/storage/preferences.h"
#include "game/data/data_manager.h"
#include "game/gates/incremental_gate.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/shooting/bullet.h"
#include "game/table/collectible_handler.h"
#include "support/analytics_log.h"
#include "support/pointer.h"

namespace Korvane::Pellora {
namespace {

using engine::SceneObject;
using playtest::Bot;
using playtest::BotKind;
using playtest::CurrentPhase;
using playtest::LevelOutcome;
using playtest::LevelPhase;
using playtest::LevelRunner;

// A save at its first level goes through the templates in order, so this many levels meet numbers
// 1 to 10 once each.
constexpr int kTemplates = 10;

Data::DataManager& Progress() {
    return *Singleton::Instance()->DataManager();
}

/// From a fresh save, but for the level of both upgrades.
std::vector<LevelOutcome> Play(BotKind kind, std::uint64_t seed, int levels, int upgrades = 1) {
    support::TestRuntime runtime(RegisterAllTypes, seed);
    // Stored before the boot, so the game already finds these levels when it starts.
    engine::Preferences::SetInt("data_upgrade_damage", upgrades);
    engine::Preferences::SetInt("data_upgrade_beadcount", upgrades);
    runtime.Runtime().Boot();
    const auto bot = Bot::Create(kind, seed);
    LevelRunner runner(runtime.Runtime(), *bot);
    std::vector<LevelOutcome> outcomes(levels);
    // The outcomes are filled in order by the same runner, so each level builds on the progress of
    // those before it.
    std::ranges::generate(outcomes, [&] { return runner.PlayLevel().Outcome; });
    return outcomes;
}

TEST(Playthrough, ANewPlayerWinsShopsAndFindsItAllAgainAfterARelaunch) {
    support::TestRuntime runtime(RegisterAllTypes);
    support::Pointer pointer(runtime);
    const auto reach = [&](LevelPhase phase) {
        return runtime.StepUntil([&] { return CurrentPhase() == phase; });
    };
    runtime.Runtime().Boot();

    // The bot steers; the buttons are then pressed by hand.
    const auto bot = Bot::Create(BotKind::Skilled, 1);
    bool hasSteered = false;
    bool hasShot = false;
    bool hasPickedBeads = false;
    ASSERT_TRUE(runtime.StepUntil(
        [&] {
            // Acting inside the condition gives the bot its turn as the game is stepped. The flags
            // below gather what was seen at any moment of the run.
            bot->Act();
            if (CurrentPhase() == LevelPhase::Run) {
                const auto player = SceneObject::FindWithTag("Player");
                hasSteered |= std::abs(player->GetTransform().Position().x) > 1.0f;
                // Once a bullet has been seen, the scene is not searched again.
                hasShot = hasShot || SceneObject::FindFirst<Player::ShootingSystem::Bullet>();
                hasPickedBeads |= player->GetComponent<Core::Collectible::CollectibleHandler>()
                                      ->CollectedCount() > 0;
            }
            return CurrentPhase() == LevelPhase::EndPanel;
        },
        120.0f));
    EXPECT_TRUE(hasSteered && hasShot && hasPickedBeads);
    // Inactive gates are included because a collected one may have been switched off by now.
    EXPECT_TRUE(std::ranges::any_of(
        SceneObject::FindAll<Core::Gate::IncrementalGate>(engine::Search::IncludeInactive),
        [](const auto& gate) { return gate->IsCollected; }));
    // Read before the claim, since claiming leads to a new scene with another level manager.
    const int reward = Singleton::Instance()->LevelManager()->EndMoney();

    pointer.Release();
    runtime.Advance(1.0f);
    pointer.Click("ClaimButton");
    ASSERT_TRUE(reach(LevelPhase::StartScreen));
    runtime.Advance(5.0f);
    pointer.Click("CloseAdButton");
    runtime.Advance(2.0f);
    // The save was fresh, so the balance is exactly the reward.
    EXPECT_EQ(Progress().Money(), reward);

    pointer.Click("BeadCountButton");
    pointer.Click("SettingsButton");
    runtime.Advance(0.5f);
    pointer.Click("SoundButton");
    pointer.Click("CloseSettingsButton");
    runtime.Advance(0.5f);
    // A press on the screen can start a run, but these presses landed on buttons and must not.
    EXPECT_EQ(CurrentPhase(), LevelPhase::StartScreen);
    EXPECT_THAT(support::AnalyticsEvents(runtime, "progression"),
                testing::ElementsAre("Start Level-0", "Complete Level-0"));

    runtime.Relaunch();
    runtime.Runtime().Boot();
    ASSERT_TRUE(reach(LevelPhase::StartScreen));
    EXPECT_EQ(Singleton::Instance()->LevelManager()->ActiveLevelIndex(), 2);
    // The first bead upgrade, bought before the relaunch, costs 15.
    EXPECT_EQ(Progress().Money(), reward - 15);
    EXPECT_EQ(Progress().BeadCountUpgrade(), 2);
    EXPECT_GT(Progress().HighScore(), 0);
    EXPECT_FALSE(Progress().IsSoundOn());
    EXPECT_TRUE(Progress().IsHapticOn());
}

TEST(Playthrough, TheSameSeedGivesTheSameResult) {
    const auto first = Play(BotKind::Random, 7, 2);
    EXPECT_EQ(Play(BotKind::Random, 7, 2), first);
    // Without this check, a bot that ignored its seed would pass the line above.
    EXPECT_NE(Play(BotKind::Random, 8, 2), first);
}

TEST(Playthrough, SkillPaysAndUpgradesCarryFarther) {
    const auto earnings = [](const std::vector<LevelOutcome>& outcomes) {
        // Adds up one field over all levels; `std::mem_fn` also works on a pointer to a data
        // member.
        return std::transform_reduce(outcomes.begin(), outcomes.end(), 0, std::plus(),
                                     std::mem_fn(&LevelOutcome::Reward));
    };
    const auto skilled = Play(BotKind::Skilled, 1, 4);
    EXPECT_GE(earnings(skilled), 2 * earnings(Play(BotKind::Idle, 1, 4)));
    EXPECT_GT(skilled.back().HighScore, skilled.front().HighScore);
}

// The parameters are the kind of bot and the stored level of both upgrades.
class EveryTemplate : public testing::TestWithParam<std::tuple<BotKind, int>> {};

TEST_P(EveryTemplate, IsFinishedWithNoError) {
    const auto [kind, upgrades] = GetParam();
    // The counter rises with each outcome, so the templates must come as 1, 2, 3 and so on, with
    // none repeated or skipped.
    for (int number = 0; const LevelOutcome& outcome : Play(kind, 1, kTemplates, upgrades)) {
        EXPECT_EQ(outcome.Template, ++number);
        // Upgrades far beyond ordinary play may outrun the pools.
        EXPECT_TRUE(upgrades > 1 || outcome.ObjectsCreated == 0) << "template " << number;
    }
}

// Three bots at two upgrade levels make six runs of ten levels each.
INSTANTIATE_TEST_SUITE_P(Bots, EveryTemplate,
                         testing::Combine(testing::Values(BotKind::Idle, BotKind::Random,
                                                          BotKind::Skilled),
                                          testing::Values(1, 100)),
                         [](const auto& run) {
                             // Gives names such as `IdleWithUpgradesAt1`. GoogleTest accepts just
                             // letters, digits and underscores here, so nothing else may separate
                             // the parts.
                             return fmt::format("{}WithUpgradesAt{}",
                                                engine::EnumName(std::get<0>(run.param)),
                                                std::get<1>(run.param));
                         });

}  // namespace
}  // namespace Korvane::Pellora
