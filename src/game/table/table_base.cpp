/*
 * Fills a board place by place, with places, bead entries and flights sharing one index. An added
 * bead gets the next entry and flies to its place; on landing, the place's cell is shown and the
 * bead returns to the pool, leaving an empty entry that still counts as filled. A landing on a
 * full table that is on show asks for the next table. Showing and hiding run as a separate
 * transition, steered by the active flag.
 */
#include "game/table/table_base.h"

#include <algorithm>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/locator/tav_core_events.h"
#include "game/table/bead_grid.h"
#include "game/table/collectible_handler.h"

namespace Korvane::Pellora::Core::Table {

namespace Tweens = engine::Tweens;
using Collectible::Data::CollectiblePlacementData;
using engine::Transform;
using engine::Vec3;

namespace {

engine::MeshRenderer& CellOf(const CollectiblePlacementData& place) {
    return *place.Position->GetComponent<engine::MeshRenderer>();
}

}  // namespace

void TableBase::Describe(engine::TypeBuilder<TableBase>& type) {
    type.Field("CollectiblePlacingJumpPower", &TableBase::CollectiblePlacingJumpPower)
        .Field("CollectiblePlacementCount", &TableBase::CollectiblePlacementCount)
        .Field("CollectibleDropCount", &TableBase::CollectibleDropCount)
        .Field("CollectibleHandler", &TableBase::CollectibleHandler)
        .Field("CollectiblePlacesParent", &TableBase::CollectiblePlacesParent);
}

void TableBase::HandleCreated() {
    startingPoint_ = GetTransform().LocalPosition();
    for (Transform* place : CollectiblePlacesParent->Children()) {
        places_.push_back({.Position = place});
        // Cells stay hidden until a bead lands on them or ResetPlaces shows them.
        CellOf(places_.back()).SetEnabled(false);
    }
    runningSequences_.resize(places_.size());
}

void TableBase::AddBeanToTable(const engine::Ref<Collectible::CollectibleBean>& bean) {
    AddBeansToTable({bean});
}

void TableBase::AddBeansToTable(const Beans& beans) {
    for (const auto& bean : beans) {
        if (IsFull()) {
            bean->ReturnToPool();
        } else {
            collectibles_.push_back(bean);
        }
    }
    Rearrange();
}

void TableBase::Rearrange() {
    const std::size_t count = collectibles_.size();
    for (std::size_t i = 0; i < places_.size(); ++i) {
        places_[i].IsUsed = i < count;
        if (i < count && collectibles_[i]) {
            // The last CollectiblePlacementCount entries count as new: with 10 entries and a count
            // of 3, those are 7, 8 and 9. Landed beads have empty entries and are skipped, while
            // those still in flight set out again.
            SendToPlace(i, std::cmp_less_equal(count - i, CollectiblePlacementCount));
        }
    }
}

void TableBase::SendToPlace(std::size_t index, bool isNew) {
    const CollectiblePlacementData& place = places_[index];
    Collectible::CollectibleBean& bean = *collectibles_[index];
    Transform& body = bean.GetTransform();

    // Without this, the old flight's completion would land the bead before the new flight was
    // over.
    runningSequences_[index].Kill();
    Tweens::Kill(body);
    // The place may have been deactivated after its bead was knocked off.
    place.Position->GetSceneObject().SetActive(true);
    body.SetParent(place.Position);
    // A bead sent again is not tinted anew: the kill above covers its transform, not its material,
    // so a tint under way carries on.
    if (isNew) {
        Tweens::Tint(*bean.Renderer->InstanceMaterial(), CellOf(place).SharedMaterial()->Color,
                     0.6f)
            .WithEase(engine::Ease::OutQuart);
    }
    const float power = CollectiblePlacingJumpPower * (isNew ? 1.0f : 0.25f);
    // The joined tweens start together, so the sequence lasts as long as its longest part. The
    // bead reaches its place after 0.25 s but lands at 0.5 s, when the scaling ends, and its
    // return to the pool then cuts off the 0.6 s tint.
    runningSequences_[index] = Tweens::Sequence()
                                   .Append(Tweens::LocalJump(body, Vec3(0.0f), power, 0.25f))
                                   .Join(Tweens::LocalRotate(body, Vec3(0.0f), 0.25f))
                                   .Join(Tweens::Scale(body, 1.0f, 0.5f))
                                   .OnComplete([this, index] { Land(index); });
}

void TableBase::Land(std::size_t index) {
    engine::MeshRenderer& cell = CellOf(places_[index]);
    cell.SetEnabled(true);
    if (const auto item = cell.GetComponent<GridSystem::BeadGridItem>(); item && item->Material) {
        cell.SetSharedMaterial(item->Material);
    }
    ReleaseBean(index);
    CheckLevelUp();
}

void TableBase::ReleaseBean(std::size_t index) {
    runningSequences_[index].Kill();
    // The pool does not notice a second return, so forget the bead as soon as it goes back.
    if (const auto bean = std::exchange(collectibles_[index], nullptr)) {
        bean->ReturnToPool();
    }
}

void TableBase::RemoveLastBean() {
    if (collectibles_.empty()) {
        return;
    }
    const std::size_t last = collectibles_.size() - 1;
    // Kills the flight before the entry goes, so that no later landing can use an index past the
    // end. The entry may already be empty, in which case popping it is what frees the place.
    ReleaseBean(last);
    collectibles_.pop_back();
    CellOf(places_[last]).SetEnabled(false);
}

void TableBase::DeactivatePlaceIfEmpty(std::size_t index) {
    // The thrown bead takes about a second to fall, time enough for the place to be filled again.
    if (index >= collectibles_.size()) {
        places_.at(index).Position->GetSceneObject().SetActive(false);
    }
}

void TableBase::ResetPlaces(std::size_t count, bool isVisible) {
    // Emptied bead by bead, so that those in flight go back to the pool.
    while (!collectibles_.empty()) {
        RemoveLastBean();
    }
    // The new entries hold no bead, as if theirs had landed: a count of 11 on 12 places gives 11
    // filled ones and a table that is not full.
    collectibles_.resize(std::min(count, places_.size()));
    for (std::size_t i = 0; i < places_.size(); ++i) {
        const bool isShown = isVisible && i < count;
        places_[i].Position->GetSceneObject().SetActive(isShown);
        CellOf(places_[i]).SetEnabled(isShown);
    }
}

void TableBase::CheckLevelUp() const {
    // Entries are counted, not landings, so the first bead to land on a full table asks, even with
    // others in the air. Hiding the table clears isActive_, which keeps the later ones from asking
    // again.
    if (IsFull() && isActive_) {
        KorMessageBus::Publish<TavCoreEvents::OnTableLevelUp>();
    }
}

void TableBase::BeginTransition(bool isActive) {
    // Set before the completion below, because the end of a running hide reads it to decide
    // whether the table stays on. A table hidden and shown again at once therefore remains active.
    isActive_ = isActive;
    transition_.Complete();
    Tweens::Complete(GetTransform());
}

void TableBase::ShowUpAnimation(bool showAllBeads) {
    BeginTransition(true);
    // Activation comes before startingPoint_ is read, since a table shown for the first time does
    // not know it until then.
    GetSceneObject().SetActive(true);
    Transform& table = GetTransform();
    // Undoes the shrink to zero by HideAnimation, and gives the punch a full size to swing around.
    table.SetLocalScale(Vec3(1.0f));
    transition_ = Tweens::Sequence()
                      .Append(Tweens::LocalJump(table, startingPoint_, 1.0f, 0.5f))
                      .Join(Tweens::LocalRotate(table, {0.0f, 360.0f, 0.0f}, 0.5f))
                      .Join(Tweens::PunchScale(table, Vec3(0.3f), 0.5f));
    // The handler must already point to this table, because it fills its own current one.
    if (showAllBeads) {
        CollectibleHandler->SetBeadsVisibility(true);
    }
}

void TableBase::HideAnimation() {
    BeginTransition(false);
    // A table that has never been shown does not know its starting point yet.
    if (!GetSceneObject().ActiveSelf()) {
        return;
    }
    transition_ = Tweens::Sequence()
                      .Append(Tweens::LocalJump(GetTransform(), startingPoint_, 0.5f, 0.3f))
                      .Join(Tweens::Scale(GetTransform(), 0.0f, 0.3f))
                      .OnComplete([this] { GetSceneObject().SetActive(isActive_); });
}

}  // namespace Korvane::Pellora::Core::Table
