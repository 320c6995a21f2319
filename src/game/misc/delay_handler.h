#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/async/routine.h"
#include "engine/scene/component.h"

namespace Korvane::Pellora::Misc {

/// Delayed calls that survive scene loads. A callback may therefore find its scene gone: let it
/// hold `Ref`s, and check them.
class DelayHandler : public engine::Component {
public:
    /// Never calls back when `seconds` is 0 or less.
    static void WaitAndInvoke(std::function<void()> callback, float seconds, bool realtime);

    template <class T>
    static void WaitAndInvoke(std::type_identity_t<std::function<void(T)>> callback, T argument,
                              float seconds, bool realtime) {
        if (callback) {
            WaitAndInvoke(std::bind_front(std::move(callback), std::move(argument)), seconds,
                          realtime);
        }
    }

    /// The component that runs the waits, made on first use.
    static engine::Ref<DelayHandler> GetRunner();

private:
    static engine::Routine WaitAndInvokeRoutine(std::function<void()> callback, float seconds,
                                                bool realtime);
};

}  // namespace Korvane::Pellora::Misc
