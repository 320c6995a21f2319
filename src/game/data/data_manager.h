#pragma once

#include "engine/scene/component.h"
#include "game/data/upgrade_button_type.h"

namespace Korvane::Pellora::Data {

/// The player's progress: read from the preferences when created, and saved at every change.
class DataManager : public engine::Component {
public:
    static constexpr const char* LevelData = "data_level";
    static constexpr const char* LevelTextData = "data_level_text";
    static constexpr const char* MoneyData = "data_money";
    static constexpr const char* DamageUpgradeData = "data_upgrade_damage";
    static constexpr const char* BeadCountUpgradeData = "data_upgrade_beadcount";
    static constexpr const char* InterstitialCounterData = "data_interstitial_counter";
    static constexpr const char* HapticSettingData = "data_haptic_setting";
    static constexpr const char* SoundSettingData = "data_sound_setting";
    static constexpr const char* HighScoreData = "data_high_score";

    /// The number of the template to play, from 1. It wraps after the last.
    int Level() const { return level_; }
    /// The level number that the player sees. It never wraps.
    int LevelText() const { return levelText_; }
    int Money() const { return money_; }
    int DamageUpgrade() const { return damageUpgrade_; }
    int BeadCountUpgrade() const { return beadCountUpgrade_; }
    int InterstitialCounter() const { return interstitialCounter_; }
    int HapticSetting() const { return hapticSetting_; }
    int SoundSetting() const { return soundSetting_; }
    /// The farthest row of the bonus area reached so far.
    int HighScore() const { return highScore_; }

    bool IsHapticOn() const { return hapticSetting_ == 1; }
    bool IsSoundOn() const { return soundSetting_ == 1; }

    void GetDatas();

    /// At least 1, whatever is stored; 0 for an unknown type.
    int GetUpgradeButtonLevel(UI::UpgradeButtons::UpgradeButtonType type) const;
    /// Raises the level by one.
    void SetUpgradeButtonLevel(UI::UpgradeButtons::UpgradeButtonType type);

    /// Raises the shown level number too.
    void SetLevel(int level);
    void IncreaseLevelText();
    void SetMoney(int money);
    void SetDamageUpgrade(int level);
    void SetBeadCountUpgrade(int level);
    void SetInterstitialCounter(int counter);
    void SetHighScore(int highScore);
    void SetSettings(bool isHapticOn, bool isSoundOn);

protected:
    void HandleCreated() override { GetDatas(); }

private:
    int level_ = 0;
    int levelText_ = 0;
    int money_ = 0;
    int damageUpgrade_ = 0;
    int beadCountUpgrade_ = 0;
    int interstitialCounter_ = 0;
    int hapticSetting_ = 0;
    int soundSetting_ = 0;
    int highScore_ = 0;
};

}  // namespace Korvane::Pellora::Data
