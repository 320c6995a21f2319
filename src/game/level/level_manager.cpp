/*
 * Takes a level from its template to its reward. `CreateLevel` instantiates a template and,
 * shortly after, the finish, which clears `IsLevelBeingCreated` so that `StartGame` can work.
 * `FinishGame` publishes the success, and `OnSuccessEvent` answers by fixing `endMoney_` and
 * moving the stored level on. `ClaimMoney` then flies icons to the counter, whose callback pays
 * `endMoney_` and schedules the restart. `IsSuccess` and `isMoneyClaimed_` keep the reckoning and
 * the payout from happening twice.
 */
#include "game/level/level_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/random.h"
#include "engine/render/environment.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/economy/collectible_money.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/locator/tav_core_events.h"
#include "game/ui/ui_manager.h"
#include "services/ads/kor_ads_manager.h"
#include "services/analytics/kor_game_analytics.h"

namespace Korvane::Pellora::Level {

using engine::Ref;
using engine::SaturatingAdd;
using Engine::Monetization::Ads::IKorAdsManager;
using Engine::Monetization::Ads::KorAdsManager;
using GameAnalytics::KorGameAnalytics;

namespace {

constexpr float kFinishDelay = 0.3f;
constexpr float kReloadDelay = 0.3f;
// The number of icons has nothing to do with the amount, which `PayReward` adds in one go.
constexpr int kRewardIcons = 10;

/// A task of its own, so that whatever goes wrong with the ad stays out of the claim.
engine::Task<> ShowInterstitial(Ref<IKorAdsManager> ads) {
    co_await ads->Online()->ShowInterstitialAdAsync();
}

}  // namespace

void LevelManager::Describe(engine::TypeBuilder<LevelManager>& type) {
    type.Field("LevelCount", &LevelManager::LevelCount)
        .Field("PlayLevel", &LevelManager::PlayLevel)
        .Field("levels", &LevelManager::levels_)
        .Field("Skyboxes", &LevelManager::skyboxes_)
        .Field("FinishTemplate", &LevelManager::finishTemplate_)
        .Field("LevelText", &LevelManager::LevelText)
        .Method("ClaimMoney", &LevelManager::ClaimMoney)
        .Method("StartGame", &LevelManager::StartGame);
}

Data::DataManager& LevelManager::DataManager() {
    return *Singleton::Instance()->DataManager();
}

UI::UIManager& LevelManager::UIManager() {
    return *Singleton::Instance()->UIManager();
}

Core::Money::MoneyPopUpHandler& LevelManager::MoneyPopUpHandler() {
    return *Singleton::Instance()->MoneyPopUpHandler;
}

void LevelManager::Construct(const KorDependencies& deps) {
    adsManager_ = deps.GetOptional<IKorAdsManager>(0);
}

void LevelManager::ConstructGA(const KorDependencies& deps) {
    analytics_ = deps.Get<KorGameAnalytics>(0);
}

void LevelManager::HandleStarted() {
    // The services come before the level, since `OnSuccessEvent` uses `analytics_` and
    // `ClaimMoney` uses `adsManager_`.
    Construct({KorAdsManager::Instance()});
    ConstructGA({KorGameAnalytics::Instance()});
    GameComponent::HandleStarted();
    CreateLevel();
}

void LevelManager::RegisterEventHandlers() {
    Subscribe<TavLevelEvents::OnFail>([] { engine::Log::Info("Fail"); });
    Subscribe<TavLevelEvents::OnSuccess>([this] { OnSuccessEvent(); });
}

void LevelManager::CreateLevel() {
    if (levels_.empty()) {
        throw engine::DataError("The level manager has no level templates.");
    }
    // Holds `StartGame` back until `Finish` has built the second part of its bonus area.
    IsLevelBeingCreated = true;
    // Template numbers count from 1. With five templates, 7 becomes 5 and 0 becomes 1, so the
    // index below stays within the list.
    activeLevelIndex_ = std::clamp(ChooseTemplateNumber(), 1, static_cast<int>(levels_.size()));
    const auto index = static_cast<std::size_t>(activeLevelIndex_ - 1);
    levels_[index]->Instantiate();
    After(kFinishDelay, [this] { PlaceFinish(); });
    LevelText->SetText(fmt::format("Lvl {}", DataManager().LevelText()));
    // There may be fewer skies than levels; a level without one keeps the current sky.
    if (index < skyboxes_.size()) {
        engine::Environment::Current().Sky = skyboxes_[index];
    }
}

int LevelManager::ChooseTemplateNumber() const {
    // Any other value of `PlayLevel` forces that template, whatever the player's progress.
    if (PlayLevel != kStoredLevel) {
        return PlayLevel;
    }
    // Once every template has been played they come at random, all but the last.
    const int count = static_cast<int>(levels_.size());
    // The upper bound is left out: with five templates, a `LevelText` of 6 draws from 1 to 4,
    // while one of 5 still uses the stored level.
    return DataManager().LevelText() > count ? engine::Random::Range(1, count)
                                             : DataManager().Level();
}

void LevelManager::PlaceFinish() const {
    // A level without an object tagged this way gets no finish.
    if (const auto point = engine::SceneObject::FindWithTag("FinishPoint")) {
        finishTemplate_->Instantiate(&point->GetTransform());
    }
}

void LevelManager::StartGame() {
    if (!IsGameStarted && !IsLevelBeingCreated) {
        IsGameStarted = true;
        KorMessageBus::Publish<TavLevelEvents::OnStart>();
    }
}

void LevelManager::FinishGame(bool /*status*/) {
    if (IsGameStarted) {
        engine::Log::Info("FinishGame");
        // Cleared before publishing, so that a subscriber calling `FinishGame` again changes
        // nothing.
        IsGameStarted = false;
        KorMessageBus::Publish<TavLevelEvents::OnSuccess>();
    }
}

void LevelManager::OnSuccessEvent() {
    if (IsSuccess) {
        return;
    }
    Data::DataManager& progress = DataManager();
    analytics_->NewDesignEvent(fmt::format("Level: {}    -", progress.LevelText()),
                               static_cast<float>(progress.LevelText()));
    IsSuccess = true;

    // Each bonus coin stores the running count, so the last one holds the total. With 12 coins and
    // a painting value of 30 the reward is 42; without a coin it is 30.
    const auto lastCoin = Core::Money::CollectibleMoney::LastCollectedMoney();
    endMoney_ =
        SaturatingAdd(lastCoin ? lastCoin->CollectedBonusMoneyCount : 0, totalPaintingValue_);
    UIManager().endPanel->SetEndMoneyText(endMoney_);

    const int level = std::max(progress.Level(), 1);
    // Wraps round at the end: with a `LevelCount` of 20, level 19 leads to 20 and 20 to 1. A
    // stored level below 1 is treated as 1.
    progress.SetLevel(level < LevelCount ? level + 1 : 1);
}

void LevelManager::AddMoney(int amount) {
    DataManager().SetMoney(SaturatingAdd(DataManager().Money(), amount));
    KorMessageBus::Publish<TavCoreEvents::OnMoneyAdded>();
}

void LevelManager::DecreaseMoney(int amount) {
    // Zero and negative amounts are ignored, so this can't add money, and `-amount` can't
    // overflow.
    if (amount > 0) {
        DataManager().SetMoney(SaturatingAdd(DataManager().Money(), -amount));
        KorMessageBus::Publish<TavCoreEvents::OnMoneyDecreased>();
    }
}

void LevelManager::IncreaseTotalPaintingValue(int money) {
    totalPaintingValue_ = SaturatingAdd(totalPaintingValue_, money);
    // Leaves the balance as it is but publishes `OnMoneyAdded`. The painting value itself is paid
    // as part of `endMoney_`, so it has to be raised before `OnSuccessEvent` adds it up.
    AddMoney(0);
}

void LevelManager::ClaimMoney() {
    // Sets the flag and yields its old value in one step, so a second press of the button ends
    // here.
    if (std::exchange(isMoneyClaimed_, true)) {
        return;
    }
    UIManager().CloseEndPanel();
    // Not awaited: the claim goes on without waiting for the ad to end.
    ShowInterstitial(adsManager_);
    const engine::Vec3 origin = UIManager().endPanel->EndMoneyText->GetTransform().Position();
    // The callback runs on a timer that can outlast the scene, so it holds a `Ref` and does
    // nothing if this manager has gone.
    MoneyPopUpHandler().ShowMoneyPopUp(kRewardIcons, origin, [self = Ref(this)] {
        if (self) {
            self->PayReward();
        }
    });
}

void LevelManager::PayReward() {
    AddMoney(endMoney_);
    // The short wait leaves the new balance on screen before the restart is published.
    After(kReloadDelay, [this] { LoadScene(); });
}

void LevelManager::LoadScene() {
    KorMessageBus::Publish<TavLevelEvents::OnRestart>();
}

}  // namespace Korvane::Pellora::Level
