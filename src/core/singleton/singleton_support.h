#pragma once

#include <mutex>
#include <optional>
#include <typeinfo>

#include "engine/base/launch.h"
#include "engine/base/ref.h"

namespace Korvane::Engine::DesignPatterns::Singleton::detail {

/// One re-entrant lock serves all singletons, so those that ask for each other cannot deadlock.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockCreation();

[[noreturn]] void ThrowNotAnInstance(const std::type_info& concrete,
                                     const std::type_info& instance);

/// The object as the type that its singleton hands out. Empty stays empty.
template <class TInstance, class TConcrete>
engine::Ref<TInstance> AsInstance(engine::Ref<TConcrete> object) {
    const auto instance = object.template As<TInstance>();
    if (object && !instance) {
        ThrowNotAnInstance(typeid(TConcrete), typeid(TInstance));
    }
    return instance;
}

/// What the singleton `Owner` found or made, which stays for the launch even if empty or dead.
template <class Owner, class TConcrete>
struct LazyInstance {
    static LazyInstance& Current() { return engine::PerLaunch<LazyInstance>(); }

    engine::Ref<TConcrete> GetOrCreate(engine::Ref<TConcrete> (*create)()) {
        const auto lock = LockCreation();
        if (!Value) {
            Value.emplace(create());
        }
        return *Value;
    }

    std::optional<engine::Ref<TConcrete>> Value;
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton::detail
