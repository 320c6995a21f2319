#pragma once

#include <functional>
#include <string_view>

#include "engine/base/time.h"
#include "engine/reactive/subscription.h"

/// Callbacks on the frame loop. None runs in the frame that set it up, and those due in one frame
/// run in the order they were set up. Main thread only.
namespace engine {

class Component;

/// Where in the frame a wait is checked: after the physics step, `HandleFrame` or
/// `HandleLateFrame`.
enum class FramePhase { Physics, Update, Late };

Subscription Timer(float seconds, std::function<void()> callback, TimeMode mode = TimeMode::Scaled);

/// First after `seconds`, then again every `seconds`, at most once a frame.
Subscription Interval(float seconds, std::function<void()> callback,
                      TimeMode mode = TimeMode::Scaled);

Subscription EveryFrame(std::function<void()> callback, FramePhase phase = FramePhase::Update);
Subscription OnNextFrame(std::function<void()> callback);

/// A call that can be cancelled by name, and ends when `owner` is destroyed. It still comes while
/// the owner is inactive. `name` must outlive the call, as a constant does.
void Invoke(Component& owner, std::string_view name, float delay, std::function<void()> callback);
void InvokeRepeating(Component& owner, std::string_view name, float delay, float period,
                     std::function<void()> callback);
void CancelInvoke(const Component& owner, std::string_view name);

}  // namespace engine
