/*
 * Prices an upgrade from one of two tables.
 */
#include "game/economy/economy_settings.h"

#include <algorithm>
#include <span>

namespace Korvane::Pellora::Core::Money::EconomySettings {

int GetUpgradeCost(UI::UpgradeButtons::UpgradeButtonType type, int level) {
    std::span<const int> costs = FireRateUpgradeCosts;
    if (type == UI::UpgradeButtons::UpgradeButtonType::BeadCountUpgrade) {
        costs = BeadCountUpgradeCosts;
    }
    // Levels count from 1: bead level 3 reads entry 2, costing 35, while level 40 is clamped to
    // 14, costing 150.
    return costs[std::clamp(level, 1, static_cast<int>(costs.size())) - 1];
}

}  // namespace Korvane::Pellora::Core::Money::EconomySettings
