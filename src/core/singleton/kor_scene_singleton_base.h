#pragma once

#include "core/singleton/kor_singleton_base.h"

namespace Korvane::Engine::DesignPatterns::Singleton {

/// A component that exists once in a scene, and is looked for again after it has gone.
template <class TInstance, class TConcrete = TInstance>
class KorSceneSingletonBase : public KorSingletonBase<TInstance, TConcrete> {
public:
    static engine::Ref<TInstance> Instance() {
        const auto lock = detail::LockCreation();
        engine::Ref<TConcrete>& instance = engine::PerLaunch<Cache>().Value;
        if (!instance) {
            instance = KorSceneSingletonBase::CreateNewInstance();
        }
        return detail::AsInstance<TInstance>(instance);
    }

protected:
    KorSceneSingletonBase() = default;

    void HandleCreated() override {
        if (this->IsAutoInitialized()) {
            Instance();
        }
    }

private:
    struct Cache {
        engine::Ref<TConcrete> Value;
    };
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton
