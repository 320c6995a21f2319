/*
 * Checks what the player keeps, earns, buys and sees: stored progress, the choice of level,
 * rewards, upgrade prices and the screens. Tests on the arena open the game with a chosen save,
 * act through messages, contacts, clicks or direct calls, and compare live data, stored
 * preferences and labels. A level is still being built when `Open` returns, so tests that need
 * upgrades or a scripted start call `AwaitBonusArea` first. Money earned in a level reaches the
 * balance when it is claimed, not when the level is won.
 */
#include <limits>
#include <set>

#include "arena.h"
#include "engine/input/haptics.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/collectible_money.h"
#include "game/economy/economy_settings.h"
#include "game/player/player_data_controller.h"
#include "game/ui/money_ui.h"
#include "game/ui/ui_manager.h"
#include "game/ui/upgrade_button_base.h"
#include "game/ui/world_labels.h"
#include "services/store/kor_store_events.h"
#include "support/analytics_log.h"

namespace Korvane::Pellora {
namespace {

using Data::DataManager;
using testing::ElementsAre;
using UI::UpgradeButtons::UpgradeButtonBase;
using UI::UpgradeButtons::UpgradeButtonType;

// Both ends of the range serve as stored values, to show that reading clamps them and that sums do
// not wrap around.
constexpr int kHighest = std::numeric_limits<int>::max();
constexpr int kLowest = std::numeric_limits<int>::min();

using Locator = Arena;
using Levels = Arena;
using Reward = Arena;
using Screens = Arena;

TEST_F(Locator, ASecondOneRemovesItselfAndLeavesTheFirst) {
    Open();
    const auto first = Singleton::Instance();
    const auto second = runtime.Add<Singleton>();
    // The extra instance is gone after this step, which turns the reference to it false.
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Singleton::Instance(), first);
}

TEST_F(Locator, FindsAFreshInstallAtTheDefaultsAndStoresEachChange) {
    namespace Preferences = engine::Preferences;
    Open();
    const DataManager& data = Progress();
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its arguments.
    EXPECT_THAT((std::vector{data.Level(), data.LevelText(), data.Money(), data.DamageUpgrade(),
                             data.BeadCountUpgrade(), data.InterstitialCounter(),
                             data.HapticSetting(), data.SoundSetting(), data.HighScore()}),
                ElementsAre(1, 1, 0, 1, 1, 1, 1, 1, 0));

    Progress().SetSettings(false, true);
    EXPECT_EQ(std::pair(data.HapticSetting(), data.SoundSetting()), std::pair(0, 1));
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(Preferences::GetInt("data_haptic_setting", -1), 0);
    EXPECT_EQ(Preferences::GetInt("data_sound_setting", -1), 1);

    // A value that names neither upgrade reads as level zero, and setting it must not write to
    // either key. The missing keys also show that reading the defaults above stored nothing for
    // them.
    const auto unknown = static_cast<UpgradeButtonType>(2);
    EXPECT_EQ(Progress().GetUpgradeButtonLevel(unknown), 0);
    Progress().SetUpgradeButtonLevel(unknown);
    EXPECT_FALSE(Preferences::HasKey("data_upgrade_damage"));
    EXPECT_FALSE(Preferences::HasKey("data_upgrade_beadcount"));
}

TEST_F(Levels, PlayTheNearestTemplateAndMoveOnOnceWon) {
    // Stored levels are held between 1 and the number of templates. After the last template the
    // next is 1, even from the highest integer, where adding one first would overflow.
    const struct {
        int Stored, Played, Next;
    } cases[] = {{1, 1, 2},
                 {templateCount, templateCount, 1},
                 {0, 1, 2},
                 {kLowest, 1, 2},
                 {kHighest, templateCount, 1}};
    for (const auto& [stored, played, next] : cases) {
        SCOPED_TRACE(stored);
        // The displayed number is kept at the template count, the highest value at which levels
        // still come in order. One more and they are drawn at random.
        Open({{"data_level", stored}, {"data_level_text", templateCount}});
        EXPECT_EQ(CurrentLevel().ActiveLevelIndex(), played);
        EXPECT_EQ(CurrentLevel().LevelText->GetText(), "Lvl " + std::to_string(templateCount));
        Win();
        EXPECT_EQ(engine::Preferences::GetInt("data_level"), next);
        EXPECT_EQ(engine::Preferences::GetInt("data_level_text"), templateCount + 1);
    }
}

TEST_F(Levels, ComeAtRandomOnceAllArePlayedButNeverTheLast) {
    Open({{"data_level_text", templateCount + 1}});
    std::set<int> drawn;
    // With ten templates, nine can be drawn. If the draws are even, the chance that 200 of them
    // miss one of the nine is about 5 in 10 billion.
    for (int i = 0; i < 200; ++i) {
        CurrentLevel().CreateLevel();
        drawn.insert(CurrentLevel().ActiveLevelIndex());
    }
    EXPECT_EQ(drawn.size(), templateCount - 1);
    EXPECT_FALSE(drawn.contains(templateCount));
}

TEST_F(Levels, StartByScriptOnlyOnceBuiltAndOnlyOnce) {
    Open();
    const int& starts = Count<TavLevelEvents::OnStart>();
    // The level is not built yet, so neither call may have an effect.
    CurrentLevel().StartGame();
    CurrentLevel().FinishGame(true);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(CurrentLevel().IsSuccess);

    AwaitBonusArea();
    CurrentLevel().StartGame();
    CurrentLevel().StartGame();
    // Success is expected even though false is passed.
    CurrentLevel().FinishGame(false);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(CurrentLevel().IsSuccess);
}

TEST_F(Reward, IsBonusCoinsPlusPaintingsAndIsPaidOnce) {
    using Core::Money::CollectibleMoney;
    Open({{"data_level_text", 7}, {"data_money", 100}});
    // The plain coin adds nothing to the reward: two bonus coins and 40 for paintings make 42.
    for (const char* coin : {"Track/BonusCoin", "Track/Coin", "Track/BonusCoin"}) {
        RunInto(*Put<CollectibleMoney>(coin));
    }
    CurrentLevel().IncreaseTotalPaintingValue(40);
    // Gives the coins' effects time to end, so that their pooled objects are back. The balance
    // stays at 100 because nothing has been claimed.
    runtime.Advance(2.0f);
    EXPECT_EQ(Progress().Money(), 100);
    ExpectPoolIsWhole();

    Win();
    // The level is already won, so neither this value nor the second success may count. The
    // displayed level therefore goes from 7 to 8, not 9, and one event is logged.
    CurrentLevel().IncreaseTotalPaintingValue(1000);
    Win();
    EXPECT_EQ(The<EndPanel>().EndMoneyText->GetText(), "42");
    EXPECT_EQ(Progress().LevelText(), 8);
    EXPECT_THAT(support::AnalyticsEvents(runtime, "design"),
                ElementsAre(testing::StartsWith("Level: 7    - 7")));

    // Held as a reference that turns false once its object is destroyed, which is how the wait
    // below notices the change of scene.
    const auto level = Singleton::Instance()->LevelManager();
    level->ClaimMoney();
    // A second claim must add neither pop-ups nor money: 100 + 42 = 142.
    level->ClaimMoney();
    EXPECT_EQ(InUse(Misc::PoolManager::kMoneyPopUp), 10);
    ASSERT_TRUE(runtime.StepUntil([&] { return !level; }, 2.0f));
    EXPECT_EQ(Progress().Money(), 142);

    runtime.Step(5);
    RunInto(*Put<CollectibleMoney>("Track/BonusCoin"));
    Win();
    EXPECT_EQ(CurrentLevel().EndMoney(), 1) << "the coins of the level before were counted";
}

TEST_F(Reward, InFlightWhenTheSceneGoesIsDropped) {
    Open();
    RunInto(*Put<Core::Money::CollectibleMoney>("Track/Coin"));
    CurrentLevel().IncreaseTotalPaintingValue(40);
    Win();
    CurrentLevel().ClaimMoney();
    // Reloads while the claimed money is still on its way. The counters are set up afterwards, so
    // they catch just what the old scene would still send.
    Open();
    const int& additions = Count<TavCoreEvents::OnMoneyAdded>();
    const int& reloads = Count<TavLevelEvents::OnRestart>();
    runtime.Advance(2.0f);
    EXPECT_EQ(additions, 0);
    EXPECT_EQ(reloads, 0);
}

TEST_F(Reward, AndPurchasesChangeTheBalanceOnlyForAPositivePrice) {
    Open({{"data_money", 50}});
    const int& additions = Count<TavCoreEvents::OnMoneyAdded>();
    const int& decreases = Count<TavCoreEvents::OnMoneyDecreased>();
    // A price of zero or less must neither change the balance nor send a message.
    for (const int price : {0, -5}) {
        CurrentLevel().DecreaseMoney(price);
    }
    EXPECT_EQ(engine::Preferences::GetInt("data_money"), 50);
    EXPECT_EQ(decreases, 0);

    CurrentLevel().DecreaseMoney(30);
    // Additions have no such limit: zero still sends a message, and -5 is taken off, so 50 - 30 -
    // 5 = 15.
    CurrentLevel().AddMoney(0);
    CurrentLevel().AddMoney(-5);
    EXPECT_EQ(engine::Preferences::GetInt("data_money"), 15);
    EXPECT_EQ(std::pair(additions, decreases), std::pair(2, 1));
}

TEST_F(Reward, AndCountersStopAtTheEndOfTheRange) {
    Open({{"data_money", kHighest - 1},
          {"data_level_text", kHighest},
          {"data_upgrade_damage", kHighest}});
    // One below the highest value, adding 5 stops at the highest. The other counters already stand
    // there or are pushed past it, and must stay.
    CurrentLevel().AddMoney(5);
    CurrentLevel().DecreaseMoney(-5);
    Progress().SetUpgradeButtonLevel(UpgradeButtonType::DamageUpgrade);
    CurrentLevel().IncreaseTotalPaintingValue(kHighest);
    CurrentLevel().IncreaseTotalPaintingValue(kHighest);
    Win();
    EXPECT_THAT((std::vector{Progress().Money(), Progress().LevelText(), Progress().DamageUpgrade(),
                             CurrentLevel().EndMoney()}),
                testing::Each(kHighest));
}

TEST(UpgradePrices, FollowTheirTablesAndHoldAtTheEnds) {
    // Levels below one cost as much as level one. Past the end of a table its last price holds:
    // beads cost 150 at level 14 and also at 20, damage 150'000 from level 20 on.
    const struct {
        int Level, Damage, Beads;
    } cases[] = {{kLowest, 70, 15},
                 {0, 70, 15},
                 {1, 70, 15},
                 {2, 100, 25},
                 {14, 10'000, 150},
                 {20, 150'000, 150},
                 {kHighest, 150'000, 150}};
    for (const auto& [level, damage, beads] : cases) {
        using Core::Money::EconomySettings::GetUpgradeCost;
        EXPECT_EQ(GetUpgradeCost(UpgradeButtonType::DamageUpgrade, level), damage) << level;
        EXPECT_EQ(GetUpgradeCost(UpgradeButtonType::BeadCountUpgrade, level), beads) << level;
    }
}

class Upgrades : public Arena {
protected:
    // Finds a card by the name of its scene object. The name must be that of a card in the scene,
    // because the search result is dereferenced at once.
    static UpgradeButtonBase& Card(std::string_view name) {
        const auto cards = engine::SceneObject::FindAll<UpgradeButtonBase>();
        return **std::ranges::find(cards, name,
                                   [](const auto& card) { return card->GetSceneObject().Name(); });
    }
};

TEST_F(Upgrades, AreSoldOnceTheLevelIsBuiltWhileTheMoneyLasts) {
    // Exactly the first damage upgrade at 70 plus the first bead upgrade at 15.
    Open({{"data_money", 85}});
    const int& starts = Count<TavLevelEvents::OnStart>();
    // The level is still being built, so this click must not buy anything.
    pointer.Click("DamageButton");
    EXPECT_EQ(Progress().Money(), 85);

    AwaitBonusArea();
    pointer.Click("DamageButton");
    EXPECT_EQ(Progress().Money(), 15);
    EXPECT_FLOAT_EQ(Player::PlayerDataController::GetDamage(), 1.5f);
    EXPECT_EQ(InUse(Misc::PoolManager::kDamageUpgradeVfx), 1);
    EXPECT_EQ(TextAt(Card("DamageButton"), "Level"), "2");
    EXPECT_EQ(TextAt(Card("DamageButton"), "Price/Amount"), "100");
    // The next level costs 100 and 15 are left.
    EXPECT_FALSE(Card("DamageButton").GetComponent<engine::Button>()->Interactable());

    // Calls the handler directly, past the disabled button, to show that the purchase itself is
    // refused too.
    Card("DamageButton").OnCLick();
    EXPECT_EQ(Progress().DamageUpgrade(), 2);

    pointer.Click("BeadCountButton");
    EXPECT_EQ(Progress().Money(), 0);
    // The first bead upgrade fills as many places as one placement puts on the table; without an
    // upgrade the table starts empty.
    EXPECT_EQ(Beads().CollectedCount(), Beads().TableBase->CollectiblePlacementCount);
    EXPECT_TRUE(Card("BeadCountButton").IsLocked());
    // The clicks on the cards must not have started the run.
    EXPECT_EQ(starts, 0);

    // Exactly the price of the second bead upgrade, so having just enough unlocks the card.
    CurrentLevel().AddMoney(25);
    EXPECT_FALSE(Card("BeadCountButton").IsLocked());
}

TEST_F(Upgrades, StoredBelowOneCountAsOne) {
    Open({{"data_money", 70}, {"data_upgrade_damage", -4}, {"data_upgrade_beadcount", kLowest}});
    AwaitBonusArea();
    EXPECT_FLOAT_EQ(Player::PlayerDataController::GetDamage(), 1.0f);
    EXPECT_EQ(Beads().CollectedCount(), 0);
    pointer.Click("DamageButton");
    // The purchase counts from one, not from the stored -4, and so leads to 2.
    EXPECT_EQ(Progress().DamageUpgrade(), 2);
}

TEST_F(Screens, FollowTheStateOfTheLevel) {
    Open();
    const auto shown = [] {
        const UI::UIManager& ui = *Singleton::Instance()->UIManager();
        // The order is main, game, end and common panel, which the expected lists below follow.
        return std::vector{IsShown(*ui.mainPanel), IsShown(*ui.gamePanel), IsShown(*ui.endPanel),
                           IsShown(*ui.commonPanel)};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false, true));
    Start();
    // Panels take a moment to change over, so the check waits.
    runtime.Advance(0.3f);
    EXPECT_THAT(shown(), ElementsAre(false, true, false, true));
    Win();
    runtime.Advance(0.4f);
    EXPECT_THAT(shown(), ElementsAre(false, false, true, true));
    pointer.Click("ClaimButton");
    // Checked without a wait: the claim must hide the end panel at once.
    EXPECT_THAT(shown(), ElementsAre(false, false, false, true));
}

TEST_F(Screens, AskForARatingOnceFromTheThirdTemplateOn) {
    // Subscribed before the first `Open` and counting across all three, so the numbers below are
    // running totals. The 1 at level 4 means that no second request was made.
    const int& requests = Count<Store::Events::KorStoreEvents::OnOpenRateUs>();
    for (const auto& [level, total] : {std::pair{2, 0}, {3, 1}, {4, 1}}) {
        Open({{"data_level", level}, {"data_level_text", level}});
        Win();
        EXPECT_EQ(requests, total) << level;
    }
}

TEST_F(Screens, SwitchHapticsWhichOnlyAStoredOneTurnsOn) {
    // Of the stored values, one means on, so 2 counts as off and the first coin gives no pulse.
    Open({{"data_haptic_setting", 2}, {"data_sound_setting", 0}});
    int pulses = 0;
    const auto listening = engine::Haptics::Pulsed().Subscribe([&] { ++pulses; });
    RunInto(*Put<Core::Money::CollectibleMoney>("Track/Coin"));
    EXPECT_EQ(pulses, 0);

    pointer.Click("SettingsButton");
    runtime.Advance(0.5f);
    pointer.Click("HapticButton");
    EXPECT_EQ(Progress().HapticSetting(), 1);
    // Switching one setting stores both, so the other must keep its value.
    EXPECT_EQ(Progress().SoundSetting(), 0);
    RunInto(*Put<Core::Money::CollectibleMoney>("Track/Coin"));
    EXPECT_EQ(pulses, 1);
}

TEST_F(Screens, ShortenLargeBalances) {
    Open();
    // Thousands are rounded to one decimal with halves going up, so 1149 gives 1.1k and 1150 gives
    // 1.2k. Just below a million this yields 1000.0k. Millions are cut to whole ones, so 1'999'999
    // shows as 1m.
    const std::pair<int, std::string> cases[] = {
        {-5000, "-5000"},  {999, "999"},         {1000, "1.0k"},
        {1149, "1.1k"},    {1150, "1.2k"},       {1250, "1.3k"},
        {12'345, "12.3k"}, {999'999, "1000.0k"}, {1'999'999, "1m"},
    };
    for (const auto& [money, shown] : cases) {
        Progress().SetMoney(money);
        // Adds nothing, but sends the message on which the label redraws itself.
        CurrentLevel().AddMoney(0);
        EXPECT_EQ(TextAt(The<MoneyUI>(), "Amount"), shown) << money;
    }
}

TEST_F(Screens, ShowWholeHealthAndNeverNone) {
    const auto label = Put<HealthUI>("Track/HealthLabel");
    // The order matters: zero and negative health leave the label alone, so it keeps the 12 from
    // the case before. Positive health below one shows as 1, fractions are cut off, and values too
    // large for an integer stop at its maximum.
    const std::pair<float, std::string> cases[] = {
        {0.4f, "1"}, {1e20f, "2147483647"}, {12.7f, "12"}, {0.0f, "12"}, {-3.0f, "12"}};
    for (const auto& [health, shown] : cases) {
        label->SetHealth(health);
        EXPECT_EQ(TextAt(*label), shown) << health;
    }
}

}  // namespace
}  // namespace Korvane::Pellora
