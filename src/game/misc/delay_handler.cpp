/*
 * Runs each delayed call as a routine on one shared component, whose object is kept when scenes
 * change. That runner is made at first need and found again through a per-launch slot.
 */
#include "game/misc/delay_handler.h"

#include "engine/base/launch.h"

namespace Korvane::Pellora::Misc {

namespace {

struct Runner {
    engine::Ref<DelayHandler> Component;
};

}  // namespace

void DelayHandler::WaitAndInvoke(std::function<void()> callback, float seconds, bool realtime) {
    if (callback && seconds > 0.0f) {
        engine::StartRoutine(*GetRunner(),
                             WaitAndInvokeRoutine(std::move(callback), seconds, realtime));
    }
}

engine::Ref<DelayHandler> DelayHandler::GetRunner() {
    engine::Ref<DelayHandler>& runner = engine::PerLaunch<Runner>().Component;
    if (!runner) {
        const auto object = engine::SceneObject::Create("DelayHandler");
        engine::KeepAcrossScenes(*object);
        runner = object->AddComponent<DelayHandler>();
    }
    return runner;
}

// The callback is taken by value, so that the routine owns it across the wait; a reference could
// dangle by then.
engine::Routine DelayHandler::WaitAndInvokeRoutine(std::function<void()> callback, float seconds,
                                                   bool realtime) {
    const auto mode = realtime ? engine::TimeMode::Unscaled : engine::TimeMode::Scaled;
    co_await engine::Delay(seconds, mode);
    callback();
}

}  // namespace Korvane::Pellora::Misc
