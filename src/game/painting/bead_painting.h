#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/world_labels.h"

namespace Korvane::Pellora::Player::ShootingSystem {
class Bullet;
}

namespace Korvane::Pellora::Core::Table {

/// A half-finished bead picture on the track. Bullets paint it and raise its price, which goes to
/// the level's reward when the character runs into it.
class BeadPainting : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BeadPainting>& type);

    /// The price of the whole picture.
    float MaxPrice = 0.0f;
    int StartingPercentage = 0;
    bool CanIncreasePriceAfterMax = false;
    /// Beads painted for each whole point of damage.
    int BeadFillCount = 0;
    float HitScalePower = 1.15f;
    /// Its children are the beads, in the order of painting.
    engine::Ref<engine::Transform> BeadsParent;
    engine::Ref<UI::PriceUI> PriceUI;

    const std::vector<engine::Ref<engine::Transform>>& Beads() const { return beads_; }
    /// Those painted by bullets, the latest last.
    const std::vector<engine::Ref<engine::Transform>>& PaintedBeads() const {
        return paintedBeads_;
    }
    /// How many beads are painted.
    int LastPaintedIndex() const { return lastPaintedIndex_; }
    bool IsPaintedCompletely() const { return lastPaintedIndex_ >= BeadCount(); }
    /// What each bead adds to the price.
    double PriceIncreaseAmount() const;

    void PaintBead() { PaintBeads(1); }
    void PaintBeads(int count);
    void CollectAnimation();

protected:
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleTriggerEntered(engine::Collider& other) override;

private:
    int BeadCount() const { return static_cast<int>(beads_.size()); }
    double StartingPrice() const;
    void RaisePrice(int beadCount);
    void TakeHit(Player::ShootingSystem::Bullet& bullet);
    void Collect();

    std::vector<engine::Ref<engine::Transform>> beads_;
    std::vector<engine::Ref<engine::Transform>> paintedBeads_;
    int lastPaintedIndex_ = 0;
    std::int64_t pricedBeads_ = 0;
    bool isCollected_ = false;
};

}  // namespace Korvane::Pellora::Core::Table
