/*
 * Keeps a list of filled places in step with the table's own list of beads. Adding takes beads
 * from the pool, notes a place for each and hands the batch to the table; removing pops the last
 * place, empties it on the table and throws a bead of the same colour off it. Code that changes
 * the table directly leaves the list behind until it is rebuilt from the table's entries. Once a
 * removal leaves the list empty, the table before is asked for over the message bus.
 */
#include "game/table/collectible_handler.h"

#include <algorithm>

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/pool_manager.h"
#include "game/table/pen_controller.h"

namespace Korvane::Pellora::Core::Collectible {

namespace Random = engine::Random;
namespace Tweens = engine::Tweens;
using engine::Ref;
using engine::Transform;
using engine::Vec3;
using Misc::Placement;

namespace {

CollectibleBean& TakeBean(const Placement& at) {
    CollectibleBean& bean = *Singleton::Instance()->PoolManager()->GetCollectibleBeanObject(at);
    bean.DisableCollider();
    return bean;
}

/// Sends a bead of the place's colour tumbling off it, and back to the pool.
engine::Tween ThrowBeanOff(Transform& place) {
    CollectibleBean& bean = TakeBean(Placement::On(place));
    Transform& body = bean.GetTransform();
    // Detached, the falling bead no longer moves, shrinks or disappears with the table.
    body.SetParent(nullptr);
    body.SetLocalScale(Vec3(1.0f));
    bean.GetComponentInChildren<engine::MeshRenderer>()->SetSharedMaterial(
        place.GetComponent<engine::MeshRenderer>()->SharedMaterial());

    const auto sideways = static_cast<float>(Random::Range(-6, 6));
    const float backwards = Random::Range(-4.0f, -3.0f);
    const float power = Random::Range(1.8f, 2.4f);
    const Vec3 axis = Random::OnUnitSphere();
    Tweens::Rotate(body, axis * Random::Range(30.0f, 270.0f), 1.0f);
    // The shrink is set to 1.6 s but the jump to 1 s. The return to the pool at the jump's end
    // kills the shrink with over a third of its time left, so the bead goes before it reaches zero
    // size.
    Tweens::Scale(body, 0.0f, 1.6f);
    return Tweens::Jump(body, body.Position() + Vec3(sideways, -1.0f, backwards), power, 1.0f)
        .OnComplete([&bean] { bean.ReturnToPool(); });
}

}  // namespace

void CollectibleHandler::Describe(engine::TypeBuilder<CollectibleHandler>& type) {
    type.Field("TableBase", &CollectibleHandler::TableBase)
        .Field("PenController", &CollectibleHandler::PenController);
}

void CollectibleHandler::RegisterEventHandlers() {
    Subscribe<TavCoreEvents::OnBeadCountUpgraded>([this] { BeadCountUpgradedEvent(); });
}

bool CollectibleHandler::IsFull() const {
    // Counts the handler's own list, which grows inside the loop of AddNewCollectibles before the
    // table has received the beads, so that loop stops in time.
    return collectedBeans_.size() >= TableBase->CollectiblePlaces().size();
}

const Table::TableBase::Beans& CollectibleHandler::GetCurrentTableCollectibles() const {
    return TableBase->Collectibles();
}

Ref<Transform> CollectibleHandler::NextPlace() const {
    return TableBase->CollectiblePlaces().at(collectedBeans_.size()).Position;
}

void CollectibleHandler::AddNewCollectibles(CollectibleBean& newCollectibleBean, int count) {
    if (!TableBase->GetSceneObject().ActiveSelf()) {
        return;
    }
    Table::TableBase::Beans beans;
    // Stops at a full table: with 10 places, 8 of them filled, a count of 3 takes just 2 beads
    // from the pool. The batch is handed over in one go so that the table rearranges once.
    for (int i = 0; i < count && !IsFull(); ++i) {
        beans.emplace_back(&TakeBean(Placement::On(newCollectibleBean.GetTransform())));
        collectedBeans_.push_back(NextPlace());
    }
    TableBase->AddBeansToTable(beans);
}

void CollectibleHandler::BeadCountUpgradedEvent() {
    // This bead merely marks where the new ones set out from. It goes back last, because they are
    // placed by its transform.
    CollectibleBean& source = TakeBeanAtTable();
    AddNewCollectibles(source, TableBase->CollectiblePlacementCount);
    source.ReturnToPool();
}

CollectibleBean& CollectibleHandler::TakeBeanAtTable() const {
    Transform& table = TableBase->GetTransform();
    return TakeBean({table.Position(), table.Rotation(), &table});
}

void CollectibleHandler::RemoveCollectibles(int amount) {
    // Asking for 5 with 3 filled removes 3. The event below also goes out if the table was empty
    // to begin with.
    for (int left = std::min(amount, CollectedCount()); left > 0; --left) {
        RemoveCollectible();
    }
    if (collectedBeans_.empty()) {
        KorMessageBus::Publish<TavCoreEvents::OnTableLevelDown>();
    }
}

void CollectibleHandler::RemoveCollectible() {
    if (collectedBeans_.empty()) {
        return;
    }
    const Ref<Transform> place = collectedBeans_.back();
    collectedBeans_.pop_back();
    TableBase->RemoveLastBean();
    // After the pop, the size is the index of the place just emptied: with 5 filled, place 4. The
    // table is captured by value because the handler may point to another one by the time the bead
    // has fallen.
    ThrowBeanOff(*place).OnComplete([table = TableBase, index = collectedBeans_.size()] {
        table->DeactivatePlaceIfEmpty(index);
    });
}

void CollectibleHandler::SetBeadsVisibility(bool enable) {
    const std::size_t places = TableBase->CollectiblePlaces().size();
    // With 12 places, 11 are filled. The free one lets a further bead be added, whose landing can
    // then bring on the level-up. The test for zero keeps the unsigned subtraction from wrapping.
    TableBase->ResetPlaces(places > 0 ? places - 1 : 0, enable);
    RefreshCollectedBeans();
}

void CollectibleHandler::RefreshCollectedBeans() {
    collectedBeans_.clear();
    while (collectedBeans_.size() < TableBase->Collectibles().size()) {
        collectedBeans_.push_back(NextPlace());
    }
}

void CollectibleHandler::InitializeCollectibles(int count) {
    if (!TableBase->GetSceneObject().ActiveSelf()) {
        return;
    }
    // Asks the table whether it is full, since collectedBeans_ does not grow here.
    for (int i = 0; i < count && !TableBase->IsFull(); ++i) {
        AddNewCollectible(TakeBeanAtTable());
    }
}

void CollectibleHandler::AddNewCollectible(CollectibleBean& bean) {
    bean.DisableCollider();
    if (!TableBase->GetSceneObject().ActiveSelf()) {
        return;
    }
    if (TableBase->IsFull()) {
        bean.GetSceneObject().SetActive(false);
    } else {
        TableBase->AddBeanToTable(&bean);
    }
}

}  // namespace Korvane::Pellora::Core::Collectible
