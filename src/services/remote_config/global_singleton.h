#pragma once

#include "core/singleton/singleton_support.h"
#include "engine/base/launch.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::DesignPatterns::Singleton {

namespace detail {

void WarnOfRequestAfterQuit(const engine::TypeInfo& type);

/// `first` of the `count` that were found, or else a new `type` on an object of its own that
/// outlives scenes.
engine::Ref<engine::Component> AdoptOrCreate(const engine::TypeInfo& type,
                                             engine::Ref<engine::Component> first,
                                             std::size_t count);

}  // namespace detail

/// The plainest singleton: the `T` that a scene carries, or else one made on the first request.
template <class T>
class GlobalSingleton : public engine::Component {
public:
    /// Empty once the application has begun to quit.
    static engine::Ref<T> Instance() {
        const auto lock = detail::LockCreation();
        auto& state = engine::PerLaunch<State>();
        if (state.ApplicationIsQuitting) {
            detail::WarnOfRequestAfterQuit(engine::TypeOf<T>());
            return {};
        }
        if (!state.Instance) {
            const auto found = engine::SceneObject::FindAll<T>();
            const engine::Ref<T> first = found.empty() ? nullptr : found.front();
            state.Instance =
                detail::AdoptOrCreate(engine::TypeOf<T>(), first, found.size()).template As<T>();
        }
        return state.Instance;
    }

protected:
    void HandleQuit() override { engine::PerLaunch<State>().ApplicationIsQuitting = true; }

private:
    struct State {
        engine::Ref<T> Instance;
        bool ApplicationIsQuitting = false;
    };
};

}  // namespace Korvane::Engine::DesignPatterns::Singleton
