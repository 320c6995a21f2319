/*
 * Builds timers and named calls out of poll functions that the scheduler runs once a frame.
 * Everything but EveryFrame goes through StartTimer, which compares the time with a deadline.
 * Named calls also keep their subscriptions in a list for the launch, where CancelInvoke finds
 * them by owner and name.
 */
#include "engine/async/timers.h"

#include <optional>

#include "engine/async/scheduler.h"
#include "engine/base/launch.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

struct NamedCalls {
    struct Call {
        ObjectId Owner;
        std::string_view Name;
        Subscription Timer;
    };

    std::vector<Call> Calls;
};

Subscription StartTimer(Deadline due, std::optional<float> period, std::function<void()> callback) {
    auto poll = [due, period, callback = std::move(callback)]() mutable {
        if (!due.HasPassed()) {
            return true;
        }
        // Moves on from the old deadline: with a period of 0.5, a call due at 2.0 but made at 2.1
        // is next due at 2.5. Without a period the value does not matter, as the job ends below.
        due.Postpone(period.value_or(0.0f));
        // Guarded here so that the return is still reached after an exception; otherwise a single
        // call that throws would stay scheduled and fire again.
        Guarded(callback);
        return period.has_value();
    };
    return Subscription(Scheduler::Current().Add(FramePhase::Update, std::move(poll)));
}

void StartNamedCall(Component& owner, std::string_view name, float delay,
                    std::optional<float> period, std::function<void()> callback) {
    auto& calls = PerLaunch<NamedCalls>().Calls;
    // Clears out finished calls and those of destroyed owners whenever a new one is added, so the
    // list does not keep growing.
    std::erase_if(calls, [](const NamedCalls::Call& call) {
        return !call.Timer.IsLive() || !ObjectTable::Find(call.Owner);
    });
    auto ifOwnerLives = [self = Ref(&owner), callback = std::move(callback)] {
        // The owner can be destroyed while its entry is still listed, so this is checked again at
        // the time of the call.
        if (self) {
            Guarded(callback, self.Get());
        }
    };
    // The delay governs only the first call: a delay of 1 and a period of 0.25 give calls at 1,
    // 1.25 and 1.5.
    calls.push_back({owner.GetObjectId(), name,
                     StartTimer({delay, TimeMode::Scaled}, period, std::move(ifOwnerLives))});
}

}  // namespace

Subscription Timer(float seconds, std::function<void()> callback, TimeMode mode) {
    return StartTimer({seconds, mode}, std::nullopt, std::move(callback));
}

Subscription Interval(float seconds, std::function<void()> callback, TimeMode mode) {
    return StartTimer({seconds, mode}, seconds, std::move(callback));
}

Subscription EveryFrame(std::function<void()> callback, FramePhase phase) {
    // Returning true keeps the job going until its subscription ends it.
    return Subscription(Scheduler::Current().Add(phase, [callback = std::move(callback)] {
        callback();
        return true;
    }));
}

Subscription OnNextFrame(std::function<void()> callback) {
    // A delay of zero has passed by the first poll, which the scheduler makes in a later frame.
    return Timer(0.0f, std::move(callback));
}

void Invoke(Component& owner, std::string_view name, float delay, std::function<void()> callback) {
    StartNamedCall(owner, name, delay, std::nullopt, std::move(callback));
}

void InvokeRepeating(Component& owner, std::string_view name, float delay, float period,
                     std::function<void()> callback) {
    StartNamedCall(owner, name, delay, period, std::move(callback));
}

void CancelInvoke(const Component& owner, std::string_view name) {
    // Removes every call that matches, if the same name was used more than once.
    std::erase_if(PerLaunch<NamedCalls>().Calls, [&](const NamedCalls::Call& call) {
        return call.Owner == owner.GetObjectId() && call.Name == name;
    });
}

}  // namespace engine
