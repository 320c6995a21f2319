#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {

/// Owns every scene object and takes components through their lifecycle. It is for the engine's
/// own facilities: code above them works through `SceneObject`, `Component` and `Scenes`.
class World {
public:
    /// Objects that are never active, and that no look-up finds.
    static constexpr int kPrototypes = -1;
    /// Objects that survive scene loads.
    static constexpr int kPersistent = 0;
    /// Where objects go before any scene has loaded.
    static constexpr int kFirstScene = 1;

    static World& Current();

    // The frame, in order.
    void StartComponents();
    void RunPhysicsStep();
    void RunFrame();
    void RunLateFrame();
    void DestroyPending();

    // These reach every created component, enabled or not: the first two even on an object that an
    // earlier handler has just deactivated, the others on all active objects.
    static void SendTriggerEntered(SceneObject& object, Collider& other);
    static void SendParticlesStopped(SceneObject& object);
    static void SendPause(bool isPaused);
    static void SendQuit();
    /// Every active object counts as selected when `allSelected` is set.
    static void SendDrawGizmos(bool allSelected);

    /// Components of a lower order are created, started and stepped first. The default is 0.
    void SetExecutionOrder(const TypeInfo& type, int order);

    int ActiveSceneId() const { return activeSceneId_; }
    void SetActiveSceneId(int sceneId) { activeSceneId_ = sceneId; }

    /// The roots of the loaded scenes, oldest first.
    const std::vector<SceneObject*>& Roots() const { return roots_; }

    /// How many scene objects this launch has made.
    std::int64_t CreatedCount() const { return createdCount_; }

    /// An object that sleeps until `Activate`. `sceneId` counts only when there is no parent.
    SceneObject& Create(const TypeInfo& transformType, Transform* parent, int sceneId);
    SceneObject& Copy(const SceneObject& original, Transform* parent, int sceneId);

    /// Wakes `object` or puts it to sleep, as its own switch and its parents now demand.
    void Activate(SceneObject& object);

    /// Moves the root above `object`.
    static void MoveToScene(SceneObject& object, int sceneId);

    /// Makes copies of the children of `prototype` the roots of a scene, and activates them
    /// together.
    void CopyAsScene(const SceneObject& prototype, int sceneId);
    void DestroyScene(int sceneId);
    void DestroyEverything();

    /// Runs `HandleValidated` throughout a prototype. Throws `Error`, naming the object at fault.
    static void Validate(const SceneObject& prototype);

private:
    friend class Component;
    friend class SceneObject;
    friend class Transform;
    friend void Destroy(Ref<Object> object, float delay);

    using Components = std::vector<Ref<Component>>;

    struct StepList {
        Components Entries;
        bool IsSorted = true;
    };
    struct ClassTraits {
        std::int16_t ExecutionOrder = 0;
        std::uint8_t UnusedSteps = 0;
    };
    struct PendingDestruction {
        Ref<Object> Target;
        double Time;
    };

    SceneObject& NewObject(Transform* parent, int sceneId, const TypeInfo& transformType);
    Component& Attach(SceneObject& object, const TypeInfo& type);
    SceneObject& CopyStructure(const SceneObject& original, Transform* parent, int sceneId);
    void CopyState(const SceneObject& original, SceneObject& copy) const;

    void Link(Transform& transform, Transform* parent, int sceneId);
    void Unlink(Transform& transform);
    void Reparent(Transform& transform, Transform* parent);
    static SceneObject& RootOf(const SceneObject& object);

    static bool ShouldBeActive(const SceneObject& object);
    static void SetActiveBelow(SceneObject& object, bool active, Components& affected);
    static void SortByExecutionOrder(Components& components);
    void Refresh(Component& component);
    void RefreshAll(Components& components);

    void RunStep(Component::Step step, void (Component::*handler)());
    void Enlist(Component& component);
    static Components CreatedComponents(const SceneObject& object);
    static Components ActiveComponents();

    void DestroyNow(const std::vector<SceneObject*>& objects);
    void DestroyNow(Component& component);
    void EndLife(Component& component);
    static void MarkDestroyed(SceneObject& object, Components& doomed);
    void Bury(SceneObject& object);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    /// Destroyed, but kept until the end of the frame: one of their steps may still be running.
    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<PendingDestruction> pendingDestructions_;
    Components unstarted_;
    std::array<StepList, Component::kStepCount> steps_;
    std::unordered_map<const TypeInfo*, ClassTraits> traits_;
    CopyMap copies_;
    int activeSceneId_ = kFirstScene;
    std::int64_t createdCount_ = 0;
};

}  // namespace engine
