/*
 * Lends out copies from one queue per type and takes them back. Taking pops the front of the
 * queue, which grows first if it is empty, and gives the object a fresh pose; returning
 * deactivates the object, hangs it under the pool and adds it at the back.
 */
#include "game/misc/object_pool.h"

#include <utility>

#include <fmt/core.h>

#include "engine/log/log.h"
#include "game/locator/singleton.h"
#include "game/misc/pool_manager.h"

namespace Korvane::Pellora::Misc {

using engine::Keep;
using engine::Ref;
using engine::SceneObject;

void ObjectPool::Pool::Describe(engine::TypeBuilder<Pool>& type) {
    type.Field("objectTemplate", &Pool::objectTemplate).Field("poolSize", &Pool::poolSize);
}

void ObjectPool::Describe(engine::TypeBuilder<ObjectPool>& type) {
    type.Field("pools", &ObjectPool::pools);
}

void ObjectPool::HandleEnabled() {
    for (int type = 0; const Pool& pool : pools) {
        // Only the shortfall is made, and objects that are out count as missing: with a `poolSize`
        // of 20 and 5 of them taken, enabling the pool again makes 5 more.
        IncreasePool(type++, pool.poolSize - static_cast<int>(pool.pooledObjects.size()));
    }
    // Not left until the start: the starting table takes its beads while the scene is created.
    if (const auto locator = Singleton::Instance()) {
        locator->PoolManager()->objectPool = this;
    }
}

ObjectPool::Pool* ObjectPool::Find(int objectType) {
    return objectType >= 0 && std::cmp_less(objectType, pools.size()) ? &pools[objectType]
                                                                      : nullptr;
}

Ref<SceneObject> ObjectPool::GetPooledObject(int objectType, const engine::Vec3& position,
                                             const engine::Quat& rotation,
                                             Ref<engine::Transform> parent) {
    Pool* pool = Find(objectType);
    if (!pool) {
        return {};
    }
    if (pool->pooledObjects.empty()) {
        // `front` needs a queue that is not empty, which holds after this as long as `kGrowth` is
        // above 0.
        IncreasePool(objectType, kGrowth);
    }
    const Ref<SceneObject> object = pool->pooledObjects.front();
    pool->pooledObjects.pop_front();

    engine::Transform& transform = object->GetTransform();
    transform.SetParent(parent, Keep::LocalPose);
    transform.SetLocalPosition(position);
    // Set in world space, so it has to come after the new parent.
    transform.SetRotation(rotation);
    transform.SetLocalScale(engine::Vec3(1.0f));
    // Activated only now, so that the object does not show up at its old place.
    object->SetActive(true);
    return object;
}

void ObjectPool::AddToPool(int objectType, SceneObject& object) {
    Pool* pool = Find(objectType);
    if (!pool) {
        engine::Log::Error(
            fmt::format("There is no object type in pool with index: {}", objectType));
        return;
    }
    object.SetActive(false);
    object.GetTransform().SetParent(&GetTransform(), Keep::LocalPose);
    object.GetTransform().SetLocalPosition(engine::Vec3(0.0f));
    pool->pooledObjects.emplace_back(&object);
}

void ObjectPool::IncreasePool(int objectType, int count) {
    Pool* pool = Find(objectType);
    // A count of 0 or less adds nothing. `HandleEnabled` relies on that when a queue is already
    // longer than its `poolSize`.
    for (int i = 0; pool && i < count; ++i) {
        const Ref<SceneObject> copy = pool->objectTemplate->Instantiate(&GetTransform());
        copy->SetActive(false);
        pool->pooledObjects.push_back(copy);
    }
}

}  // namespace Korvane::Pellora::Misc
