#include "engine/async/scheduler.h"

#include "engine/base/launch.h"
#include "engine/log/log.h"

namespace engine {

Scheduler& Scheduler::Current() {
    return PerLaunch<Scheduler>();
}

void Scheduler::Run(FramePhase phase) {
    auto& jobs = jobs_[static_cast<std::size_t>(phase)];
    const std::int64_t frame = Time::FrameCount();
    for (std::size_t i = 0; i < jobs.size() && jobs[i]->FrameAdded < frame; ++i) {
        Job& job = *jobs[i];
        Guarded([&] {
            if (job.IsLive() && !job.Poll()) {
                job.End();
            }
        });
    }
    // Destroying a job can add another, so the ended ones go only once the list is in order.
    std::erase_if(jobs, [this](const std::shared_ptr<Job>& job) {
        const bool hasEnded = !job->IsLive();
        if (hasEnded) {
            ended_.push_back(job);
        }
        return hasEnded;
    });
    ended_.clear();
}

}  // namespace engine
