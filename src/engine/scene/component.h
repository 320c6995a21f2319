#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Collider;

/// A piece of behaviour or data on a scene object. The engine calls the `Handle` steps, and logs
/// what they throw. Everything about components happens on the main thread.
class Component : public Object {
public:
    using ImpliedBase = Component;

    SceneObject& GetSceneObject() const { return *sceneObject_; }
    Transform& GetTransform() const { return sceneObject_->GetTransform(); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// True from `HandleEnabled` until just before `HandleDisabled`.
    bool IsActiveAndEnabled() const { return isRunning_; }

    /// Subscriptions added here end when the component is destroyed.
    CompositeDisposable& Lifetime() { return lifetime_; }

    template <class T>
    Ref<T> GetComponent() const {
        return sceneObject_->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return sceneObject_->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return sceneObject_->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        return sceneObject_->GetComponentInParent<T>(search);
    }

    std::string DebugName() const override;
    void Dispose() override;

protected:
    Component() = default;

    /// Once a file has been read, on the prototype that instances are copied from: only described
    /// fields pass on. It runs again in each file that nests the template. Throw to reject a value.
    virtual void HandleValidated() {}

    /// Once, when the object is first active, whether or not the component is enabled.
    virtual void HandleCreated() {}
    virtual void HandleEnabled() {}
    /// Once, at the start of the first frame that finds the component enabled.
    virtual void HandleStarted() {}
    virtual void HandleDisabled() {}
    /// Only if it was created.
    virtual void HandleDestroyed() {}

    /// A collider of this object began to touch `other`, and one of the two is a trigger.
    virtual void HandleTriggerEntered(Collider& /*other*/) {}
    /// The particle system of this object ran out, and was set to call back.
    virtual void HandleParticlesStopped() {}

    virtual void HandlePause(bool /*isPaused*/) {}
    virtual void HandleQuit() {}

    /// Only tests and tools ask for gizmos.
    virtual void HandleDrawGizmos() {}
    virtual void HandleDrawGizmosSelected() {}

private:
    friend class SceneObject;
    friend class World;

    enum Step : std::uint8_t { kPhysicsStep, kFrame, kLateFrame, kStepCount };

    // Override these freely. They are private so that no override calls them: reaching one is how
    // the engine learns that the component has no such step, and stops visiting it.
    virtual void HandlePhysicsStep() { unusedSteps_ |= 1U << kPhysicsStep; }
    virtual void HandleFrame() { unusedSteps_ |= 1U << kFrame; }
    virtual void HandleLateFrame() { unusedSteps_ |= 1U << kLateFrame; }

    SceneObject* sceneObject_ = nullptr;
    CompositeDisposable lifetime_;
    std::int16_t executionOrder_ = 0;
    std::uint8_t unusedSteps_ = 0;
    std::uint8_t listedSteps_ = 0;
    bool enabled_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
    bool isDestroyed_ = false;
};

}  // namespace engine
