#pragma once

#include <deque>
#include <vector>

#include "engine/assets/template.h"

namespace Korvane::Pellora::Misc {

/// Keeps a queue of inactive copies for each type of object, so that none is made during a run.
/// It trusts whoever takes an object to give it back once, to the same type.
class ObjectPool : public engine::Component {
public:
    struct Pool {
        static void Describe(engine::TypeBuilder<Pool>& type);

        engine::Ref<engine::Template> objectTemplate;
        int poolSize = 0;
        std::deque<engine::Ref<engine::SceneObject>> pooledObjects;
    };

    /// How many copies are added to a queue that has run dry.
    static constexpr int kGrowth = 30;

    static void Describe(engine::TypeBuilder<ObjectPool>& type);

    /// An object's type is its place in this list.
    std::vector<Pool> pools;

    /// `position` is local to `parent`, `rotation` is not. Empty for an unknown type.
    engine::Ref<engine::SceneObject> GetPooledObject(int objectType, const engine::Vec3& position,
                                                     const engine::Quat& rotation,
                                                     engine::Ref<engine::Transform> parent);
    void AddToPool(int objectType, engine::SceneObject& object);
    void IncreasePool(int objectType, int count);

protected:
    void HandleEnabled() override;

private:
    Pool* Find(int objectType);
};

}  // namespace Korvane::Pellora::Misc
