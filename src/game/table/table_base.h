#pragma once

#include <cstddef>
#include <vector>

#include "engine/tween/tween.h"
#include "game/table/collectible_bean.h"

namespace Korvane::Pellora::Core::Collectible {

class CollectibleHandler;

namespace Data {

struct CollectiblePlacementData {
    bool IsUsed = false;
    engine::Ref<engine::Transform> Position;
};

}  // namespace Data

}  // namespace Korvane::Pellora::Core::Collectible

namespace Korvane::Pellora::Core::Table {

/// A board whose places form a bead picture. A pooled bead jumps to each place that is filled,
/// and on landing gives way to the place's own cell of the picture.
class TableBase : public engine::Component {
public:
    using Beans = std::vector<engine::Ref<Collectible::CollectibleBean>>;

    static void Describe(engine::TypeBuilder<TableBase>& type);

    float CollectiblePlacingJumpPower = 0.0f;
    /// How many beads one track bead, or one upgrade step, adds.
    int CollectiblePlacementCount = 0;
    /// How many beads an obstacle knocks off.
    int CollectibleDropCount = 0;
    engine::Ref<Collectible::CollectibleHandler> CollectibleHandler;
    /// Its children are the places.
    engine::Ref<engine::Transform> CollectiblePlacesParent;

    /// Whether this is the table that is shown.
    bool IsActive() const { return isActive_; }
    bool IsFull() const { return collectibles_.size() >= places_.size(); }
    const engine::Vec3& StartingPoint() const { return startingPoint_; }
    const std::vector<Collectible::Data::CollectiblePlacementData>& CollectiblePlaces() const {
        return places_;
    }

    /// One entry for each filled place: its bead, or nothing once that has landed and gone back.
    const Beans& Collectibles() const { return collectibles_; }

    virtual void AddBeanToTable(const engine::Ref<Collectible::CollectibleBean>& bean);
    void AddBeansToTable(const Beans& beans);

    /// Sends every bead that has not landed to its place anew.
    void Rearrange();

    /// Empties the last filled place.
    void RemoveLastBean();

    /// Deactivates a place, unless it has been filled again.
    void DeactivatePlaceIfEmpty(std::size_t index);

    /// At once, leaves the first `count` places filled and the others empty.
    void ResetPlaces(std::size_t count, bool isVisible);

    void ShowUpAnimation(bool showAllBeads);
    void HideAnimation();
    void CheckLevelUp() const;

protected:
    void HandleCreated() override;

private:
    void SendToPlace(std::size_t index, bool isNew);
    void Land(std::size_t index);
    void ReleaseBean(std::size_t index);
    void BeginTransition(bool isActive);

    std::vector<Collectible::Data::CollectiblePlacementData> places_;
    Beans collectibles_;
    /// By place: the flight of its bead.
    std::vector<engine::Tween> runningSequences_;
    /// Showing or hiding. Kept apart from the flights, which are cut short at will.
    engine::Tween transition_;
    engine::Vec3 startingPoint_{0.0f};
    bool isActive_ = false;
};

}  // namespace Korvane::Pellora::Core::Table
