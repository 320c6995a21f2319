/*
 * Works out the starting table from the stored upgrade level, then moves one table up or down as
 * events arrive. A change of table hides the old one, points the collectible handler at the new
 * one, shows it, recounts its beads and picks the matching pen. The table and pen indices are the
 * state that these steps share.
 */
#include "game/table/level_up_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/data/data_manager.h"
#include "game/effects/vfx_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"

namespace Korvane::Pellora::Core::LevelUpSystem {

void LevelUpHandler::Describe(engine::TypeBuilder<LevelUpHandler>& type) {
    type.Field("TableBeadCountsToUpgrade", &LevelUpHandler::TableBeadCountsToUpgrade)
        .Field("Tables", &LevelUpHandler::Tables)
        .Field("Pens", &LevelUpHandler::Pens)
        .Field("CollectibleHandler", &LevelUpHandler::CollectibleHandler)
        .Field("LevelUpParticlePoint", &LevelUpHandler::LevelUpParticlePoint);
}

void LevelUpHandler::RegisterEventHandlers() {
    Subscribe<TavCoreEvents::OnTableLevelUp>([this] { OnTableLevelUpEvent(); });
    Subscribe<TavCoreEvents::OnTableLevelDown>([this] { OnTableLevelDownEvent(); });
    Subscribe<TavCoreEvents::OnBeadCountUpgraded>([this] { OnBeadCountUpgradedEvent(); });
    Subscribe<TavCoreEvents::OnDamageUpgraded>([this] { OnDamageUpgradedEvent(); });
}

void LevelUpHandler::OpenStartingTable() {
    // The first level buys no step, so 0 and 1 both give an empty first table. With the default
    // counts, level 9 leaves 8 steps: the first table takes 6, and the second opens with the other
    // 2.
    int remainings = std::max(Singleton::Instance()->DataManager()->BeadCountUpgrade(), 1) - 1;
    int tableLevel = 0;
    for (const int steps : TableBeadCountsToUpgrade) {
        // The last table keeps whatever is left, and so is full once every step has been bought.
        if (remainings < steps || tableLevel == LastTableIndex()) {
            break;
        }
        remainings -= steps;
        ++tableLevel;
    }
    engine::Log::Info(fmt::format("tableLevel: {}", tableLevel));
    engine::Log::Info(fmt::format("remainings: {}", remainings));

    // The switch comes before the beads, because they go to the handler's current table and are
    // refused while that is inactive.
    SwitchTable(tableLevel);
    const auto places = static_cast<int>(CollectibleHandler->TableBase->CollectiblePlaces().size());
    for (int left = std::min(remainings, places); left > 0 && !CollectibleHandler->IsFull();
         --left) {
        CollectibleHandler->BeadCountUpgradedEvent();
    }
}

void LevelUpHandler::ChangeTable(int index, bool showAllBeads) {
    Tables.at(currentTableIndex_)->HideAnimation();
    currentTableIndex_ = std::clamp(index, 0, LastTableIndex());
    // Must precede ShowUpAnimation, which with showAllBeads calls back into the collectible
    // handler and fills whichever table that points to. The recount follows, once the table's
    // entries are settled.
    CollectibleHandler->TableBase = Tables[currentTableIndex_];
    Tables[currentTableIndex_]->ShowUpAnimation(showAllBeads);
    CollectibleHandler->RefreshCollectedBeans();
    SwitchPen();
}

void LevelUpHandler::SwitchPen() {
    // Tables 0 and 1 use pen 0, tables 2 and 3 pen 1, and so on. Past the last pen the index is
    // capped: with 3 pens, table 9 gives min(4, 2) = 2.
    const int pen = std::min(currentTableIndex_ / 2, static_cast<int>(Pens.size()) - 1);
    // A pen that stays is left alone: switched off and on, it would touch everything anew.
    if (pen != currentPenIndex_) {
        Pens.at(currentPenIndex_)->SetActive(false);
    }
    Pens.at(pen)->SetActive(true);
    currentPenIndex_ = pen;
}

void LevelUpHandler::OnTableLevelUpEvent() {
    // On the last table the event has no effect, and the table stays full.
    if (currentTableIndex_ < LastTableIndex()) {
        ChangeTable(currentTableIndex_ + 1, false);
        Singleton::Instance()->VfxManager()->CreateLevelUpVfx(*LevelUpParticlePoint);
    }
}

void LevelUpHandler::OnTableLevelDownEvent() {
    if (currentTableIndex_ > 0) {
        // Going down, the earlier table comes back with every place but its last filled, so the
        // player loses one step and not the whole picture.
        ChangeTable(currentTableIndex_ - 1, true);
    }
}

void LevelUpHandler::OnBeadCountUpgradedEvent() {
    Singleton::Instance()->VfxManager()->CreateBeadCountUpgradeVfx(*LevelUpParticlePoint);
}

void LevelUpHandler::OnDamageUpgradedEvent() {
    Singleton::Instance()->VfxManager()->CreateDamageUpgradeVfx(*LevelUpParticlePoint);
}

}  // namespace Korvane::Pellora::Core::LevelUpSystem
