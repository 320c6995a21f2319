/*
 * Tells apart the two upgrades whose levels the player can raise.
 */
#pragma once

namespace Korvane::Pellora::UI::UpgradeButtons {

enum class UpgradeButtonType { DamageUpgrade, BeadCountUpgrade };

}  // namespace Korvane::Pellora::UI::UpgradeButtons
