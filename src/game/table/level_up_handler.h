#pragma once

#include <vector>

#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::LevelUpSystem {

/// Decides which table and pen the character carries: a full table gives way to the next and an
/// emptied one to the one before, with a new pen every two tables.
class LevelUpHandler : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<LevelUpHandler>& type);

    /// For each table, the bead-count upgrades that fill it.
    std::vector<int> TableBeadCountsToUpgrade{6, 6, 6, 6, 6, 6, 7, 7, 8, 10, 10, 10};
    std::vector<engine::Ref<Table::TableBase>> Tables;
    std::vector<engine::Ref<engine::SceneObject>> Pens;
    engine::Ref<Collectible::CollectibleHandler> CollectibleHandler;
    engine::Ref<engine::Transform> LevelUpParticlePoint;

    int CurrentTableIndex() const { return currentTableIndex_; }
    int CurrentPenIndex() const { return currentPenIndex_; }

    /// Lays out the beads that the stored upgrade level has bought. It needs the locator, the
    /// stored progress, the pool and the tables, so those are created first.
    void OpenStartingTable();
    void SwitchTable(int index) { ChangeTable(index, false); }
    void SwitchPen();

protected:
    void HandleCreated() override { OpenStartingTable(); }
    void RegisterEventHandlers() override;

private:
    void OnTableLevelUpEvent();
    void OnTableLevelDownEvent();
    void OnBeadCountUpgradedEvent();
    void OnDamageUpgradedEvent();
    void ChangeTable(int index, bool showAllBeads);
    int LastTableIndex() const { return static_cast<int>(Tables.size()) - 1; }

    int currentTableIndex_ = 0;
    int currentPenIndex_ = 0;
};

}  // namespace Korvane::Pellora::Core::LevelUpSystem
