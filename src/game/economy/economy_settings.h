#pragma once

#include <array>

#include "game/data/upgrade_button_type.h"

namespace Korvane::Pellora::Core::Money::EconomySettings {

inline constexpr int StartingMoney = 0;
inline constexpr int CollectableMoneyValue = 1;
inline constexpr int FinishBonus = 0;

inline constexpr std::array BeadCountUpgradeCosts{15, 25, 35,  45,  55,  65,  75,
                                                  85, 95, 105, 115, 125, 135, 150};

/// The damage upgrade is priced from this table.
inline constexpr std::array FireRateUpgradeCosts{70,    100,   200,   350,   500,    700,   900,
                                                 1150,  1850,  2750,  3750,  5000,   7500,  10000,
                                                 15000, 30000, 50000, 75000, 100000, 150000};

/// The price of going on from `level`. A level outside the table costs what the nearest does.
int GetUpgradeCost(UI::UpgradeButtons::UpgradeButtonType type, int level);

}  // namespace Korvane::Pellora::Core::Money::EconomySettings
