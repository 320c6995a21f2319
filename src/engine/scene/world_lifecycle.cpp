/*
 * Takes components through creation, enabling, starting, stepping and destruction by comparing
 * flags with what has already been done. `Activate` and the destroying methods change flags over a
 * whole subtree first, and then `Refresh` calls the handlers that the new flags demand. A
 * component that begins to run goes through `Enlist` into the start queue, and once
 * `StartComponents` has started it, into the step lists that `RunStep` walks. Destroyed objects
 * and components move to the graveyard, which `DestroyPending` empties, so that call belongs after
 * the steps of a frame.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/time.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

// Any step may create, switch or destroy any object. So walks hold `Ref`s taken beforehand, and
// each component's state is looked at afresh when its turn comes.
namespace engine {

namespace {

// Each `Ref` is resolved just before its turn, so a component that an earlier call destroyed is
// passed over. The list itself must not change during the walk, which is why callers hand in one
// of their own.
template <class Step>
void CallEach(const std::vector<Ref<Component>>& components, const Step& step) {
    for (const Ref<Component>& reference : components) {
        if (Component* component = reference.Get()) {
            Guarded([&] { step(*component); }, component);
        }
    }
}

}  // namespace

// An object whose state already fits is left alone. Otherwise the whole subtree gets its new flags
// before any handler runs, so handlers see a consistent hierarchy.
void World::Activate(SceneObject& object) {
    const bool active = ShouldBeActive(object);
    if (active != object.activeInHierarchy_) {
        Components affected;
        SetActiveBelow(object, active, affected);
        RefreshAll(affected);
    }
}

// Looking one level up is enough, because the parent's `activeInHierarchy_` already sums up its
// own ancestors. A root has no parent to ask, and depends on its scene instead.
bool World::ShouldBeActive(const SceneObject& object) {
    const Transform* parent = object.transform_->parent_;
    return object.activeSelf_ && !object.isDestroyed_ &&
           (parent ? parent->sceneObject_->activeInHierarchy_ : object.sceneId_ != kPrototypes);
}

// Runs no handlers, so the tree cannot change under the recursion; the caller refreshes `affected`
// afterwards.
void World::SetActiveBelow(SceneObject& object, bool active, Components& affected) {
    object.activeInHierarchy_ = active;
    object.deactivationCount_ += active ? 0 : 1;
    for (const auto& component : object.components_) {
        // Plain transforms are half of all components, and have no steps.
        if (component.get() != object.transform_ || &component->GetType() != &TypeOf<Transform>()) {
            affected.emplace_back(component.get());
        }
    }
    for (const Transform* transform : object.transform_->children_) {
        SceneObject& child = *transform->sceneObject_;
        // A child that is switched off itself was inactive before and stays so, along with all
        // below it.
        if (child.activeSelf_ && !child.isDestroyed_) {
            SetActiveBelow(child, active, affected);
        }
    }
}

void World::SortByExecutionOrder(Components& components) {
    // Dead references must go first, since the sort key is read through them.
    std::erase_if(components, [](const Ref<Component>& component) { return !component; });
    const auto order = [](const Ref<Component>& component) { return component->executionOrder_; };
    if (!std::ranges::is_sorted(components, {}, order)) {
        // Stable, so that equals keep their order of arrival: orders 0, -5, 0 become -5, 0, 0 with
        // the two zeros as they were.
        std::ranges::stable_sort(components, {}, order);
    }
}

void World::RefreshAll(Components& components) {
    SortByExecutionOrder(components);
    CallEach(components, [this](Component& component) { Refresh(component); });
}

// Brings one component in line with its flags, and does nothing when they already agree. Handlers
// may lead back here for the same component, so each flag is set before its handler is called.
void World::Refresh(Component& component) {
    const SceneObject& object = *component.sceneObject_;
    if (object.activeInHierarchy_ && !component.isCreated_ && !component.isDestroyed_) {
        component.isCreated_ = true;
        Guarded([&] { component.HandleCreated(); }, &component);
    }
    // Worked out only after `HandleCreated`, which may have disabled or destroyed the component or
    // put its object to sleep.
    const bool shouldRun =
        object.activeInHierarchy_ && component.enabled_ && !component.isDestroyed_;
    if (shouldRun == component.isRunning_) {
        return;
    }
    component.isRunning_ = shouldRun;
    if (shouldRun) {
        Enlist(component);
        Guarded([&] { component.HandleEnabled(); }, &component);
    } else {
        Guarded([&] { component.HandleDisabled(); }, &component);
    }
}

// A component can be queued twice if it stops and runs again before its start; `StartComponents`
// passes over the second entry because `isStarted_` is set by then.
void World::Enlist(Component& component) {
    if (!component.isStarted_) {
        unstarted_.emplace_back(&component);
        return;
    }
    for (unsigned step = 0; step < Component::kStepCount; ++step) {
        // Leaves out steps the component does not use and lists that still hold it. With unused
        // bits 0b001 and listed bits 0b010 the mask is 0b011, so steps 0 and 1 are passed over.
        if (((component.unusedSteps_ | component.listedSteps_) & (1U << step)) == 0) {
            component.listedSteps_ |= 1U << step;
            steps_[step].Entries.emplace_back(&component);
            steps_[step].IsSorted = false;
        }
    }
}

void World::StartComponents() {
    // What a start step creates starts in the same frame.
    while (!unstarted_.empty()) {
        // The queue is emptied before the walk, so that components enlisted by a handler gather in
        // a new batch and do not disturb this one.
        Components batch = std::exchange(unstarted_, {});
        SortByExecutionOrder(batch);
        CallEach(batch, [this](Component& component) {
            // One that has stopped meanwhile simply leaves the queue; `Refresh` enlists it again
            // when it next runs.
            if (component.isRunning_ && !component.isStarted_) {
                // Must come before `Enlist`, which would otherwise queue the component again
                // instead of adding it to the step lists.
                component.isStarted_ = true;
                Enlist(component);
                component.HandleStarted();
            }
        });
    }
}

void World::RunPhysicsStep() {
    RunStep(Component::kPhysicsStep, &Component::HandlePhysicsStep);
}

void World::RunFrame() {
    RunStep(Component::kFrame, &Component::HandleFrame);
}

void World::RunLateFrame() {
    RunStep(Component::kLateFrame, &Component::HandleLateFrame);
}

void World::RunStep(Component::Step step, void (Component::*handler)()) {
    Components& entries = steps_[step].Entries;
    // Marked as sorted before the walk, so that an entry added during it clears the mark again and
    // the next run sorts.
    if (!std::exchange(steps_[step].IsSorted, true)) {
        SortByExecutionOrder(entries);
    }
    // By index up to the count at the start: components created during the walk wait a frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (Component* component = entries[i].Get(); component && component->isRunning_) {
            Guarded([&] { (component->*handler)(); }, component);
        }
    }
    // Clean-up waits until the walk is over, since removing entries earlier would shift the
    // indices. A component that stopped and resumed in between is still listed, and just once.
    const unsigned bit = 1U << step;
    std::erase_if(entries, [&](const Ref<Component>& entry) {
        Component* component = entry.Get();
        if (!component) {
            return true;
        }
        if ((component->unusedSteps_ & bit) != 0) {
            // Noted for the class as well as the component. The entry then goes even if the
            // component is running, and `Enlist` will not add it again.
            traits_[&component->GetType()].UnusedSteps |= bit;
        } else if (component->isRunning_) {
            return false;
        }
        // Clearing the bit lets `Enlist` list the component again when it resumes.
        component->listedSteps_ &= ~bit;
        return true;
    });
}

// The result follows the object's own component order, not the execution order.
World::Components World::CreatedComponents(const SceneObject& object) {
    Components created;
    for (const auto& component : object.components_) {
        if (component->isCreated_ && !component->isDestroyed_) {
            created.emplace_back(component.get());
        }
    }
    return created;
}

// An object counts as active before `Refresh` has reached all its components, so those still
// waiting for `HandleCreated` are dropped.
World::Components World::ActiveComponents() {
    Components components = SceneObject::FindAll<Component>();
    std::erase_if(components,
                  [](const Ref<Component>& component) { return !component->isCreated_; });
    SortByExecutionOrder(components);
    return components;
}

void World::SendTriggerEntered(SceneObject& object, Collider& other) {
    CallEach(CreatedComponents(object), [&](Component& to) { to.HandleTriggerEntered(other); });
}

void World::SendParticlesStopped(SceneObject& object) {
    CallEach(CreatedComponents(object), [](Component& to) { to.HandleParticlesStopped(); });
}

void World::SendPause(bool isPaused) {
    CallEach(ActiveComponents(), [&](Component& to) { to.HandlePause(isPaused); });
}

void World::SendQuit() {
    CallEach(ActiveComponents(), [](Component& to) { to.HandleQuit(); });
}

void World::SendDrawGizmos(bool allSelected) {
    CallEach(ActiveComponents(), [&](Component& to) {
        to.HandleDrawGizmos();
        if (allSelected) {
            to.HandleDrawGizmosSelected();
        }
    });
}

// The first rejection ends the walk.
void World::Validate(const SceneObject& prototype) {
    for (const auto& component :
         prototype.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        try {
            if (component) {
                component->HandleValidated();
            }
        } catch (const std::exception& rejection) {
            throw Error(fmt::format("{}: {}", component->DebugName(), rejection.what()));
        }
    }
}

void World::DestroyPending() {
    const double now = Time::Now() + Time::kTolerance;
    // By index, since a destruction can ask for further ones.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < pendingDestructions_.size(); ++i) {
        // Copied, because the destruction may add entries and so move the vector's storage.
        if (const PendingDestruction pending = pendingDestructions_[i]; pending.Time <= now) {
            // Cleared beforehand, so that the entry is removed below however the destruction ends.
            pendingDestructions_[i].Target = nullptr;
            Guarded([&] { DestroyImmediate(pending.Target); });
        }
    }
    std::erase_if(pendingDestructions_, [](const auto& pending) { return !pending.Target; });
    // The graveyard is already empty when the old contents are destroyed, so a destructor that
    // adds to it does not touch the vector being torn down.
    std::exchange(graveyard_, {});
}

void World::DestroyScene(int sceneId) {
    // A copy, since `DestroyNow` unlinks roots while it walks the list.
    std::vector<SceneObject*> roots = roots_;
    std::erase_if(roots, [sceneId](const SceneObject* root) { return root->sceneId_ != sceneId; });
    DestroyNow(roots);
}

void World::DestroyEverything() {
    // Objects made while others are destroyed get their turn too, but cannot go on for ever.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds && !roots_.empty(); ++round) {
        DestroyNow(std::vector(roots_));
    }
    DestroyPending();
}

// Works in passes: mark everything, disable everything, end each life, then unlink and bury. No
// `HandleDestroyed` of the marked components runs here until all of them have had their turn to be
// disabled. `RefreshAll` also sorts `doomed`, so lives end in execution order.
void World::DestroyNow(const std::vector<SceneObject*>& objects) {
    Components doomed;
    for (SceneObject* object : objects) {
        MarkDestroyed(*object, doomed);
    }
    RefreshAll(doomed);
    CallEach(doomed, [this](Component& component) { EndLife(component); });
    for (SceneObject* object : objects) {
        // An object may be gone already, for instance when it lay below another in the list.
        if (ObjectTable::Find(object->GetObjectId())) {
            Unlink(*object->transform_);
            Bury(*object);
        }
    }
    // Any that a step moved out from under its parent meanwhile.
    CallEach(doomed, [this](const Component& component) {
        Unlink(component.GetTransform());
        Bury(*component.sceneObject_);
    });
}

void World::DestroyNow(Component& component) {
    EndLife(component);
    auto& siblings = component.sceneObject_->components_;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Searched for after `EndLife`, as a handler may have destroyed the component again: that
    // inner call finds its life ended, moves it to the graveyard, and leaves nothing here to move.
    if (owner != siblings.end()) {
        component.Retire();
        graveyard_.push_back(std::move(*owner));
        siblings.erase(owner);
    }
}

// Unlike `SetActiveBelow`, this also reaches children that are switched off. The components' own
// `isDestroyed_` stays unset, or `EndLife` would return at once and skip their handlers.
void World::MarkDestroyed(SceneObject& object, Components& doomed) {
    object.isDestroyed_ = true;
    object.activeInHierarchy_ = false;
    for (const auto& component : object.components_) {
        doomed.emplace_back(component.get());
    }
    for (const Transform* child : object.transform_->children_) {
        MarkDestroyed(*child->sceneObject_, doomed);
    }
}

// May be called repeatedly; only the first call acts. With the flag set, `Refresh` can disable the
// component but no longer create it, and one that was never created gets no `HandleDestroyed`.
void World::EndLife(Component& component) {
    if (std::exchange(component.isDestroyed_, true)) {
        return;
    }
    Refresh(component);
    if (component.isCreated_) {
        Guarded([&] { component.HandleDestroyed(); }, &component);
    }
    component.lifetime_.Clear();
}

void World::Bury(SceneObject& object) {
    for (const Transform* child : std::exchange(object.transform_->children_, {})) {
        Bury(*child->sceneObject_);
    }
    object.transform_->parent_ = nullptr;
    for (const auto& component : object.components_) {
        // One that a step put here during the destruction has not ended yet.
        EndLife(*component);
        component->Retire();
    }
    object.Retire();

    // Read only now, because handlers run by `EndLife` can bury other objects and so change this
    // one's index.
    const std::size_t index = object.worldIndex_;
    // Removal without shifting: to take out index 2 of 5, the last object moves from 4 to 2,
    // records its new index, and the end is popped.
    std::swap(objects_[index], objects_.back());
    objects_[index]->worldIndex_ = index;
    graveyard_.push_back(std::move(objects_.back()));
    objects_.pop_back();
}

}  // namespace engine
