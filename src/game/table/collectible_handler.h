#pragma once

#include <vector>

#include "game/locator/game_component.h"
#include "game/table/table_base.h"

namespace Korvane::Pellora::Core::Table {
class PenController;
}

namespace Korvane::Pellora::Core::Collectible {

/// Owns the beads on the character's current table: adds them, and knocks them off.
class CollectibleHandler : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<CollectibleHandler>& type);

    engine::Ref<Table::TableBase> TableBase;
    engine::Ref<Table::PenController> PenController;

    /// The filled places, the latest last.
    const std::vector<engine::Ref<engine::Transform>>& CollectedBeans() const {
        return collectedBeans_;
    }
    int CollectedCount() const { return static_cast<int>(collectedBeans_.size()); }
    bool IsFull() const;
    const Table::TableBase::Beans& GetCurrentTableCollectibles() const;

    /// The place that is filled next. The table must not be full.
    engine::Ref<engine::Transform> NextPlace() const;

    /// Adds up to `count` beads, which set out from `newCollectibleBean`.
    void AddNewCollectibles(CollectibleBean& newCollectibleBean, int count);

    /// Adds the beads of one upgrade step.
    void BeadCountUpgradedEvent();

    /// Asks for the table before this one when no bead is left.
    void RemoveCollectibles(int amount);
    void RemoveCollectible();

    /// Fills every place but the last, at once.
    void SetBeadsVisibility(bool enable);

    /// Counts the beads of the table anew, as it must after a change of table.
    void RefreshCollectedBeans();

    // These fill the table behind the handler's back: `RefreshCollectedBeans` catches up.
    void InitializeCollectibles(int count);
    void AddNewCollectible(CollectibleBean& bean);

protected:
    void RegisterEventHandlers() override;

private:
    CollectibleBean& TakeBeanAtTable() const;

    std::vector<engine::Ref<engine::Transform>> collectedBeans_;
};

}  // namespace Korvane::Pellora::Core::Collectible
