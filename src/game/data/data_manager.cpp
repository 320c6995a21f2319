/*
 * Keeps the player's progress both in memory and in the preferences. GetDatas loads it, with a
 * default for each missing key, and the setters go through Store, which updates both copies and
 * saves at once.
 */
#include "game/data/data_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace Korvane::Pellora::Data {

namespace Preferences = engine::Preferences;
using UI::UpgradeButtons::UpgradeButtonType;

namespace {

void Store(const char* key, int& property, int value) {
    property = value;
    Preferences::SetInt(key, value);
    Preferences::Save();
}

}  // namespace

void DataManager::GetDatas() {
    level_ = Preferences::GetInt(LevelData, 1);
    levelText_ = Preferences::GetInt(LevelTextData, 1);
    money_ = Preferences::GetInt(MoneyData, 0);
    beadCountUpgrade_ = Preferences::GetInt(BeadCountUpgradeData, 1);
    damageUpgrade_ = Preferences::GetInt(DamageUpgradeData, 1);
    interstitialCounter_ = Preferences::GetInt(InterstitialCounterData, 1);
    hapticSetting_ = Preferences::GetInt(HapticSettingData, 1);
    soundSetting_ = Preferences::GetInt(SoundSettingData, 1);
    highScore_ = Preferences::GetInt(HighScoreData, 0);
}

int DataManager::GetUpgradeButtonLevel(UpgradeButtonType type) const {
    switch (type) {
        case UpgradeButtonType::DamageUpgrade:
            // A stored value below 1 is raised only in the result; the field keeps what was read.
            return std::max(damageUpgrade_, 1);
        case UpgradeButtonType::BeadCountUpgrade:
            return std::max(beadCountUpgrade_, 1);
    }
    // Reached only by a value that is not one of the enum's names.
    return 0;
}

void DataManager::SetUpgradeButtonLevel(UpgradeButtonType type) {
    // Starts from the clamped level, so a stored 0 goes to 2, and stays at the largest int instead
    // of overflowing.
    const int next = engine::SaturatingAdd(GetUpgradeButtonLevel(type), 1);
    if (type == UpgradeButtonType::DamageUpgrade) {
        SetDamageUpgrade(next);
    } else if (type == UpgradeButtonType::BeadCountUpgrade) {
        SetBeadCountUpgrade(next);
    }
}

void DataManager::SetLevel(int level) {
    // Every call counts as one more level for the player, even when the new level is the same or
    // lower.
    IncreaseLevelText();
    Store(LevelData, level_, level);
}

void DataManager::IncreaseLevelText() {
    Store(LevelTextData, levelText_, engine::SaturatingAdd(levelText_, 1));
}

void DataManager::SetMoney(int money) {
    Store(MoneyData, money_, money);
}

void DataManager::SetDamageUpgrade(int level) {
    Store(DamageUpgradeData, damageUpgrade_, level);
}

void DataManager::SetBeadCountUpgrade(int level) {
    Store(BeadCountUpgradeData, beadCountUpgrade_, level);
}

void DataManager::SetInterstitialCounter(int counter) {
    Store(InterstitialCounterData, interstitialCounter_, counter);
}

void DataManager::SetHighScore(int highScore) {
    Store(HighScoreData, highScore_, highScore);
}

void DataManager::SetSettings(bool isHapticOn, bool isSoundOn) {
    hapticSetting_ = isHapticOn ? 1 : 0;
    // Not saved yet: the Save inside Store follows both writes, so one save serves the pair.
    Preferences::SetInt(HapticSettingData, hapticSetting_);
    Store(SoundSettingData, soundSetting_, isSoundOn ? 1 : 0);
}

}  // namespace Korvane::Pellora::Data
