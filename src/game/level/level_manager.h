#pragma once

#include <vector>

#include "core/contracts/kor_dependencies.h"
#include "engine/assets/template.h"
#include "game/locator/game_component.h"
#include "game/locator/singleton.h"

namespace engine {
class SkyMaterial;
class Text;
}  // namespace engine

namespace Korvane::Engine::Monetization::Ads {
class IKorAdsManager;
}

namespace Korvane::GameAnalytics {
class KorGameAnalytics;
}

namespace Korvane::Pellora::Level {

/// Runs one level, from building it to paying its reward, and is the one place where money is added
/// or spent. The next level comes with a reload of the scene.
class LevelManager : public GameComponent {
public:
    static constexpr int kStoredLevel = -1;

    static void Describe(engine::TypeBuilder<LevelManager>& type);

    // The locator's, at the moment of the call.
    static Data::DataManager& DataManager();
    static UI::UIManager& UIManager();
    static Core::Money::MoneyPopUpHandler& MoneyPopUpHandler();

    /// The stored level wraps to 1 after this one.
    int LevelCount = 0;
    /// For trying a level out: the number of the template to play, whatever the progress.
    int PlayLevel = kStoredLevel;
    engine::Ref<engine::Text> LevelText;

    /// The level was started through `StartGame`.
    bool IsGameStarted = false;
    bool IsFinishReached = false;
    bool IsSuccess = false;
    /// The finish clears it, once the nearer half of the bonus area stands.
    bool IsLevelBeingCreated = false;

    /// The number of the template that was built, from 1.
    int ActiveLevelIndex() const { return activeLevelIndex_; }
    /// The reward, once the level is won.
    int EndMoney() const { return endMoney_; }

    /// Takes the ads manager.
    void Construct(const KorDependencies& deps);
    /// Takes the analytics service.
    void ConstructGA(const KorDependencies& deps);

    void CreateLevel();
    void StartGame();
    void FinishGame(bool status);

    void AddMoney(int amount);
    /// The caller sees to it that the balance covers `amount`.
    void DecreaseMoney(int amount);
    void IncreaseTotalPaintingValue(int money);

    /// Shows an ad, pays the reward and goes on to the next level. It never waits for the ad.
    void ClaimMoney();
    void LoadScene();

protected:
    void HandleStarted() override;
    void RegisterEventHandlers() override;

private:
    int ChooseTemplateNumber() const;
    void PlaceFinish() const;
    void OnSuccessEvent();
    void PayReward();

    std::vector<engine::Ref<engine::Template>> levels_;
    std::vector<engine::Ref<engine::SkyMaterial>> skyboxes_;
    engine::Ref<engine::Template> finishTemplate_;
    engine::Ref<Engine::Monetization::Ads::IKorAdsManager> adsManager_;
    engine::Ref<GameAnalytics::KorGameAnalytics> analytics_;
    int activeLevelIndex_ = 0;
    int totalPaintingValue_ = 0;
    int endMoney_ = 0;
    bool isMoneyClaimed_ = false;
};

}  // namespace Korvane::Pellora::Level
