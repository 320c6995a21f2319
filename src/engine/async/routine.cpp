/*
 * Runs a component's coroutine by polling. StartRoutine makes the first poll itself and gives the
 * scheduler only a routine that has more to do, while the handle refers weakly to that scheduled
 * job.
 */
#include "engine/async/routine.h"

#include "engine/async/scheduler.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace engine {

Routine::~Routine() {
    if (coroutine_) {
        coroutine_.destroy();
    }
}

bool Routine::Advance() {
    std::function<bool()>& isReady = coroutine_.promise().IsReady;
    // There is no condition before the first wait, so the first call resumes at once.
    if (!isReady || isReady()) {
        coroutine_.resume();
    }
    return !coroutine_.done();
}

bool RoutineHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsLive();
}

void RoutineHandle::Stop() {
    if (const auto run = run_.lock()) {
        run->End();
    }
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
    if (!owner.GetSceneObject().ActiveInHierarchy()) {
        Log::Error("A routine cannot start on an inactive object.", &owner);
        return {};
    }
    auto advance = [self = Ref(&owner), deactivations = owner.GetSceneObject().DeactivationCount(),
                    routine = std::move(routine)]() mutable {
        // Stays false if Advance throws, so a failed routine is not resumed again.
        bool goesOn = false;
        // Comparing counts also catches an object that was deactivated and reactivated between two
        // polls.
        if (self && self->GetSceneObject().DeactivationCount() == deactivations) {
            Guarded([&] { goesOn = routine.Advance(); }, self.Get());
        }
        return goesOn;
    };
    if (!advance()) {
        return {};
    }
    return RoutineHandle(Scheduler::Current().Add(FramePhase::Update, std::move(advance)));
}

}  // namespace engine
