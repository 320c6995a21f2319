#pragma once

#include "core/singleton/kor_singleton_base.h"

namespace Korvane::Engine::DesignPatterns::Singleton {

/// A component that exists once for the launch and survives scene loads. A copy that is created
/// after the instance is settled destroys its own object.
template <class TInstance, class TConcrete = TInstance>
class KorGlobalSingletonBase : public KorSingletonBase<TInstance, TConcrete> {
public:
    /// Settled by the first request: once that instance is destroyed there is no other.
    static engine::Ref<TInstance> Instance() {
        return detail::AsInstance<TInstance>(
            Lazy::Current().GetOrCreate(&KorGlobalSingletonBase::CreateNewInstance));
    }

protected:
    KorGlobalSingletonBase() = default;

    void HandleCreated() override {
        if (this->IsAutoInitialized()) {
            Instance();
        }
        if (IsDuplicate()) {
            DestroyOwnObject();
        } else {
            engine::KeepAcrossScenes(this->GetSceneObject());
        }
    }

    /// Whether the instance is settled and is not this component.
    bool IsDuplicate() const {
        const auto& instance = Lazy::Current().Value;
        return instance && instance->Id() != this->GetObjectId();
    }

private:
    using Lazy = detail::LazyInstance<KorGlobalSingletonBase, TConcrete>;

    void DestroyOwnObject() {
        engine::SceneObject& object = this->GetSceneObject();
        // The object lasts until the end of the frame, and must not start in the meantime.
        for (const auto& component : object.GetComponents<engine::Component>()) {
            component->SetEnabled(false);
        }
        engine::Destroy(&object);
    }
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton
