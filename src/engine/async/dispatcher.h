#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace engine {

/// Carries work from any thread to the main one, where it runs after `HandleFrame` in the order
/// posted. A copy may outlive the launch; what is posted then is dropped.
class Dispatcher {
public:
    /// Call it on the main thread, and hand the result to the others.
    static Dispatcher Main();

    void Post(std::function<void()> work) const;

    /// For `Runtime`.
    static void RunPosted();

private:
    struct Queue;
    struct Owner;

    explicit Dispatcher(std::weak_ptr<Queue> queue) : queue_(std::move(queue)) {}

    std::weak_ptr<Queue> queue_;
};

/// Runs `work` on a thread of its own. When the launch ends it is asked to stop, and waited for.
/// It must touch no engine object, and hands its result back through a `Dispatcher`. The result of
/// the call can ask it to stop sooner.
std::stop_source RunInBackground(std::function<void(std::stop_token)> work);

}  // namespace engine
