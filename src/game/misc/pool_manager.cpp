/*
 * Takes objects from the pool by type and hands them out as the component that the caller works
 * with. Taking and returning each go through one private method, which passes the type number on
 * to the pool.
 */
#include "game/misc/pool_manager.h"

#include "engine/ui/rect_transform.h"
#include "game/shooting/bullet.h"
#include "game/table/collectible_bean.h"

namespace Korvane::Pellora::Misc {

using Core::Collectible::CollectibleBean;
using engine::Ref;
using Player::ShootingSystem::Bullet;

namespace {

template <class T>
Ref<T> ComponentOf(const PoolManager::Taken& taken) {
    // An empty result from the pool is passed on as empty, without a component search.
    return taken ? taken->GetComponent<T>() : nullptr;
}

}  // namespace

void PoolManager::Describe(engine::TypeBuilder<PoolManager>& type) {
    type.Field("objectPool", &PoolManager::objectPool);
}

Ref<CollectibleBean> PoolManager::GetCollectibleBeanObject(const Placement& at) {
    return ComponentOf<CollectibleBean>(Take(kCollectibleBean, at));
}

Ref<Bullet> PoolManager::GetBulletObject(const Placement& at) {
    return ComponentOf<Bullet>(Take(kBullet, at));
}

Ref<engine::RectTransform> PoolManager::GetMoneyPopUpObject(const Placement& at) {
    // The object's own transform is the rect transform, so a cast replaces the component search.
    return Take(kMoneyPopUp, at).As<engine::RectTransform>();
}

PoolManager::Taken PoolManager::Take(ObjectType type, const Placement& at) {
    // `objectPool` must be set by now.
    const auto object = objectPool->GetPooledObject(type, at.Position, at.Rotation, at.Parent);
    return object ? &object->GetTransform() : nullptr;
}

void PoolManager::Return(ObjectType type, engine::SceneObject& object) {
    objectPool->AddToPool(type, object);
}

}  // namespace Korvane::Pellora::Misc
