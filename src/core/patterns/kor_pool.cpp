/*
 * Makes copies of a template object ahead of need and hands them out from a queue. Both
 * constructors end in FillPool, which calls GrowPool once per copy, and that passes the new copy
 * through AddToPool. An object handed out leaves the queue, and comes back only when a caller
 * gives it to AddToPool.
 */
#include "core/patterns/kor_pool.h"

#include "engine/scene/transform.h"

namespace Korvane::Engine::DesignPatterns::ObjectPooling {

using engine::Ref;
using engine::SceneObject;

KorPool::KorPool(SceneObject& templateModel, int size)
    : KorPool(templateModel, size, SceneObject::Create(templateModel.Name() + " Pool")) {}

KorPool::KorPool(SceneObject& templateModel, int size, Ref<SceneObject> parent)
    : templateModel_(&templateModel), parent_(parent), size_(size) {
    FillPool();
}

void KorPool::GrowPool() {
    const Ref<SceneObject> copy = engine::Instantiate(*templateModel_);
    AddToPool(copy);
    if (parent_) {
        copy->GetTransform().SetParent(&parent_->GetTransform());
    }
}

void KorPool::FillPool() {
    for (int i = 0; i < size_; ++i) {
        GrowPool();
    }
}

void KorPool::AddToPool(Ref<SceneObject> object) {
    if (object) {
        object->SetActive(false);
        ObjectPool.push_back(object);
    }
}

Ref<SceneObject> KorPool::GetFromPool() {
    // Queued objects may have been destroyed in the meantime, so dead references are dropped until
    // a live one is in front.
    while (!ObjectPool.empty() && !ObjectPool.front()) {
        ObjectPool.pop_front();
    }
    if (ObjectPool.empty()) {
        GrowPool();
    }
    const Ref<SceneObject> object = ObjectPool.front();
    ObjectPool.pop_front();
    object->SetActive(true);
    return object;
}

}  // namespace Korvane::Engine::DesignPatterns::ObjectPooling
