/*
 * Paints a list of beads in order as bullets hit the picture, and adds its price to the level once
 * the character touches it. HandleCreated gathers the beads, and HandleStarted then sets the
 * opening price and shows the share already painted. A hit runs through TakeHit, PaintBeads and
 * RaisePrice: lastPaintedIndex_ is the border between painted and blank beads, and pricedBeads_
 * counts the beads that the price is worked out from.
 */
#include "game/painting/bead_painting.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/misc/feedback.h"
#include "game/misc/pool_manager.h"
#include "game/player/player_data_controller.h"
#include "game/shooting/bullet.h"

namespace Korvane::Pellora::Core::Table {

namespace Tweens = engine::Tweens;
using engine::MeshRenderer;
using engine::Ref;
using engine::SaturateToInt;
using engine::Transform;
using Player::ShootingSystem::Bullet;

namespace {

/// Has a pooled bead hop onto a blank one and take its colour, and then shows that one instead.
void AnimatePainting(Transform& bead) {
    const Ref<Misc::PoolManager> pool = Singleton::Instance()->PoolManager();
    const Ref<Transform> stand = pool->GetBeadObject(Misc::Placement::On(bead));
    const Ref<MeshRenderer> cell = bead.GetComponent<MeshRenderer>();
    // This switches on the bead's object, while its renderer stays disabled until the pooled bead
    // has landed.
    bead.GetSceneObject().SetActive(true);

    engine::Material& paint = *stand->GetComponentInChildren<MeshRenderer>()->InstanceMaterial();
    paint.Color = engine::kWhite;
    Tweens::Tint(paint, cell->SharedMaterial()->Color, 0.4f).WithEase(engine::Ease::OutQuart);
    // The jump ends where it began and takes 0.4 seconds, like the tint. The punch beside it lasts
    // 0.6, so the swap to the real bead waits for the punch to finish.
    Tweens::Sequence()
        .Append(Tweens::LocalJump(*stand, stand->LocalPosition(), 1.2f, 0.4f))
        .Join(Tweens::PunchScale(*stand, engine::Vec3(0.4f), 0.6f))
        .OnComplete([pool, stand, cell] {
            cell->SetEnabled(true);
            pool->ReturnBeadToPool(stand->GetSceneObject());
        });
}

}  // namespace

void BeadPainting::Describe(engine::TypeBuilder<BeadPainting>& type) {
    type.Field("MaxPrice", &BeadPainting::MaxPrice)
        .Field("StartingPercentage", &BeadPainting::StartingPercentage)
        .Field("CanIncreasePriceAfterMax", &BeadPainting::CanIncreasePriceAfterMax)
        .Field("BeadFillCount", &BeadPainting::BeadFillCount)
        .Field("HitScalePower", &BeadPainting::HitScalePower)
        .Field("BeadsParent", &BeadPainting::BeadsParent)
        .Field("PriceUI", &BeadPainting::PriceUI);
}

void BeadPainting::HandleCreated() {
    beads_.assign(BeadsParent->Children().begin(), BeadsParent->Children().end());
}

void BeadPainting::HandleStarted() {
    PriceUI->IncreasePrice(static_cast<float>(StartingPrice()));
    // Integer division rounds down: 25 percent of 42 beads is 1050 / 100, so 10 beads are shown
    // and index 10 is painted next.
    lastPaintedIndex_ = std::clamp(StartingPercentage, 0, 100) * BeadCount() / 100;
    for (int i = 0; i < BeadCount(); ++i) {
        beads_[i]->GetComponent<MeshRenderer>()->SetEnabled(i < lastPaintedIndex_);
    }
}

double BeadPainting::StartingPrice() const {
    return static_cast<double>(MaxPrice) * StartingPercentage / 100.0;
}

double BeadPainting::PriceIncreaseAmount() const {
    // A picture without beads adds nothing, which avoids a division by zero.
    return beads_.empty() ? 0.0 : static_cast<double>(MaxPrice) / BeadCount();
}

void BeadPainting::PaintBeads(int count) {
    // The count is held to the blank beads that are left. With 35 of 40 painted, a count of 10
    // paints 5; a negative count paints none.
    const int painted = std::clamp(count, 0, BeadCount() - lastPaintedIndex_);
    for (int i = 0; i < painted; ++i) {
        // The index moves on before the animation starts, so LastPaintedIndex and
        // IsPaintedCompletely already count beads that are still being animated.
        paintedBeads_.push_back(beads_[lastPaintedIndex_++]);
        AnimatePainting(*paintedBeads_.back());
    }
    // With CanIncreasePriceAfterMax the whole count is priced, even when fewer beads were blank:
    // in the case of 10 hits on 5 blank beads, 10 are priced instead of 5.
    RaisePrice(CanIncreasePriceAfterMax ? std::max(count, 0) : painted);
}

void BeadPainting::RaisePrice(int beadCount) {
    // Worked out from the start each time: added up bead by bead, a whole price falls just short.
    pricedBeads_ += beadCount;
    // With MaxPrice 100, 40 beads and a start of 25 percent, each bead is worth 2.5, so 10 priced
    // beads give 25 + 25 = 50.
    const auto price = static_cast<float>(StartingPrice() + static_cast<double>(pricedBeads_) *
                                                                PriceIncreaseAmount());
    // The label takes an increase, not a total, so it is handed the difference. It is left alone
    // when the new price is no higher.
    if (price > PriceUI->Value) {
        PriceUI->IncreasePrice(price - PriceUI->Value);
    }
}

void BeadPainting::HandleTriggerEntered(engine::Collider& other) {
    // Bullets still paint a collected picture while it rises, as its coin is still on the way.
    if (const auto bullet = other.GetComponent<Bullet>(); bullet && !bullet->IsUsed) {
        TakeHit(*bullet);
    } else if (!isCollected_ && other.GetComponent<Player::PlayerDataController>()) {
        Collect();
    }
}

void BeadPainting::TakeHit(Bullet& bullet) {
    // The product is formed in 64 bits and then saturated, so large values cannot overflow an int.
    // A damage of 2 with a BeadFillCount of 3 paints 6 beads.
    PaintBeads(SaturateToInt(std::int64_t{BeadFillCount} * SaturateToInt(bullet.Damage)));
    // This also sets IsUsed, which keeps the same bullet from painting again on another contact.
    bullet.Disable();

    Feedback::Punch(GetTransform(), engine::Vec3(HitScalePower));
    Feedback::ShowHit(bullet);
    Feedback::Vibrate();
    Feedback::Play(&Misc::SoundManager::PlayPaintingFillSound, *this);
}

void BeadPainting::Collect() {
    // Set before anything else, so that a second touch by the character does not pay out again.
    isCollected_ = true;
    const Singleton& managers = *Singleton::Instance();
    // The price counts as the label shows it when the coin lands.
    managers.MoneyPopUpHandler->ShowMoneyPopUpFrom(
        GetTransform(), [level = managers.LevelManager(), label = PriceUI] {
            // Both references are checked when the callback runs; if either is empty, the price is
            // not added.
            if (level && label) {
                level->IncreaseTotalPaintingValue(SaturateToInt(label->Value));
            }
        });
    CollectAnimation();
    Feedback::Vibrate();
    Feedback::Play(&Misc::SoundManager::PlayPaintingCollectSound, *this);
}

// Called by itself, this plays the exit without setting isCollected_ or adding the price. The
// beads vanish at once, and the picture's own object is switched off when the flight ends.
void BeadPainting::CollectAnimation() {
    BeadsParent->GetSceneObject().SetActive(false);
    Feedback::FlyAway(GetTransform(), HitScalePower, 11.0f, 0.24f).OnComplete([this] {
        GetSceneObject().SetActive(false);
    });
}

}  // namespace Korvane::Pellora::Core::Table
