#pragma once

#include <deque>

#include "engine/scene/scene_object.h"

namespace Korvane::Engine::DesignPatterns::ObjectPooling {

/// A queue of inactive copies of one object, which grows by one whenever it runs dry.
class KorPool {
public:
    /// Keeps the copies under a new object, named after the model.
    KorPool(engine::SceneObject& templateModel, int size);
    KorPool(engine::SceneObject& templateModel, int size, engine::Ref<engine::SceneObject> parent);

    engine::Ref<engine::SceneObject> TemplateModel() const { return templateModel_; }
    engine::Ref<engine::SceneObject> Parent() const { return parent_; }
    int Size() const { return size_; }

    /// Adds one copy.
    void GrowPool();
    /// Adds `Size` copies.
    void FillPool();

    /// Deactivates and queues the object. It does not notice one that is queued already.
    void AddToPool(engine::Ref<engine::SceneObject> object);

    /// Activates and hands out the oldest queued object that still exists.
    engine::Ref<engine::SceneObject> GetFromPool();

    std::deque<engine::Ref<engine::SceneObject>> ObjectPool;

private:
    engine::Ref<engine::SceneObject> templateModel_;
    engine::Ref<engine::SceneObject> parent_;
    int size_;
};

}  // namespace Korvane::Engine::DesignPatterns::ObjectPooling
