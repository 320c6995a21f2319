/*
 * Passes work between threads. Posted callbacks gather in a queue that belongs to the launch and
 * run on the thread that calls RunPosted. A Dispatcher holds the queue weakly, so a late Post
 * finds nothing to add to.
 */
#include "engine/async/dispatcher.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/launch.h"
#include "engine/log/log.h"

namespace engine {

struct Dispatcher::Queue {
    std::mutex Mutex;
    std::vector<std::function<void()>> Work;
};

struct Dispatcher::Owner {
    std::shared_ptr<Queue> Posted = std::make_shared<Queue>();
};

Dispatcher Dispatcher::Main() {
    return Dispatcher(PerLaunch<Owner>().Posted);
}

void Dispatcher::Post(std::function<void()> work) const {
    if (const auto queue = queue_.lock()) {
        const std::scoped_lock lock(queue->Mutex);
        queue->Work.push_back(std::move(work));
    }
}

void Dispatcher::RunPosted() {
    Queue& queue = *PerLaunch<Owner>().Posted;
    std::unique_lock lock(queue.Mutex);
    // Taking the batch and unlocking first lets a callback post again without deadlock; that work
    // runs in the next call.
    const auto batch = std::exchange(queue.Work, {});
    lock.unlock();
    for (const auto& work : batch) {
        Guarded(work);
    }
}

namespace {

struct BackgroundJobs {
    struct Job {
        std::atomic<bool> IsDone = false;
        // Declared after IsDone so that it is destroyed, and joined, while the flag its thread
        // writes still exists.
        std::jthread Thread;
    };

    std::list<Job> Jobs;

    /// All are asked before any is waited for.
    ~BackgroundJobs() {
        for (Job& job : Jobs) {
            job.Thread.request_stop();
        }
    }
};

}  // namespace

std::stop_source RunInBackground(std::function<void(std::stop_token)> work) {
    auto& jobs = PerLaunch<BackgroundJobs>().Jobs;
    jobs.remove_if([](const BackgroundJobs::Job& job) { return job.IsDone.load(); });
    // The thread keeps a reference to its job, which a list leaves valid when other jobs come and
    // go.
    BackgroundJobs::Job& job = jobs.emplace_back();
    job.Thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
        Guarded([&] { work(stop); });
        job.IsDone = true;
    });
    return job.Thread.get_stop_source();
}

}  // namespace engine
