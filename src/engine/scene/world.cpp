/*
 * Makes the scene objects, owns them and links them into hierarchies. An object gets its transform
 * first and is then linked below a parent or into the list of roots, which leaves prototypes out.
 * Copying takes two passes: one builds the whole structure and records which copy stands for which
 * original, the other copies the fields with that record at hand. Activation is left to the
 * callers, except when a prototype is unpacked as a scene.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/launch.h"

// The making, copying and linking of objects. Their lifecycle is in world_lifecycle.cpp.
namespace engine {

World& World::Current() {
    return PerLaunch<World>();
}

void World::SetExecutionOrder(const TypeInfo& type, int order) {
    // `Attach` copies the order into each component, so a change here does not reach those already
    // attached.
    traits_[&type].ExecutionOrder = static_cast<std::int16_t>(order);
}

SceneObject& World::Create(const TypeInfo& transformType, Transform* parent, int sceneId) {
    if (!transformType.IsA(TypeOf<Transform>())) {
        throw ArgumentError(transformType.FullName + " is not a transform.");
    }
    SceneObject& object = NewObject(parent, sceneId, transformType);
    // Called once the object is linked, so a derived transform already finds its parent.
    object.transform_->HandleParentChanged();
    return object;
}

SceneObject& World::Copy(const SceneObject& original, Transform* parent, int sceneId) {
    // Linked last, or a copy made below its own original would be copied in turn.
    copies_.Clear();
    SceneObject& copy = CopyStructure(original, nullptr, kPrototypes);
    // A separate pass because a field may refer to an object further on in the hierarchy; by now
    // the record holds them all.
    CopyState(original, copy);
    // Moves the copy from the prototypes to its real place. Those below it keep the prototype id,
    // as an id counts on roots only.
    Link(*copy.transform_, parent, sceneId);
    copy.transform_->HandleParentChanged();
    return copy;
}

void World::CopyAsScene(const SceneObject& prototype, int sceneId) {
    SceneObject& holder = Copy(prototype, nullptr, kPrototypes);
    Components affected;
    // The prototype's children become the roots of the scene. Taking the list away first leaves
    // the holder without children when it is buried.
    for (Transform* root : std::exchange(holder.transform_->children_, {})) {
        Link(*root, nullptr, sceneId);
        if (root->sceneObject_->activeSelf_) {
            SetActiveBelow(*root->sceneObject_, true, affected);
        }
    }
    Bury(holder);
    // Waits until the loop is done, so all roots are linked before a component is refreshed.
    RefreshAll(affected);
}

void World::MoveToScene(SceneObject& object, int sceneId) {
    SceneObject& root = RootOf(object);
    // The root's id speaks for the whole hierarchy, and one that belongs to the prototypes stays
    // there.
    if (root.sceneId_ != kPrototypes) {
        root.sceneId_ = sceneId;
    }
}

SceneObject& World::NewObject(Transform* parent, int sceneId, const TypeInfo& transformType) {
    SceneObject& object = *objects_.emplace_back(MakeObject<SceneObject>());
    object.worldIndex_ = objects_.size() - 1;
    object.components_.reserve(2);
    // Attached before anything else, which puts the transform at index 0. `CopyStructure` counts
    // on that when it starts its loop at 1.
    object.transform_ = static_cast<Transform*>(&Attach(object, transformType));
    Link(*object.transform_, parent, sceneId);
    ++createdCount_;
    return object;
}

Component& World::Attach(SceneObject& object, const TypeInfo& type) {
    // The cast is unchecked, so callers must pass a component type. The object takes ownership.
    std::unique_ptr<Component> component(static_cast<Component*>(type.CreateObject().release()));
    const ClassTraits& traits = traits_[&type];
    component->sceneObject_ = &object;
    component->executionOrder_ = traits.ExecutionOrder;
    component->unusedSteps_ = traits.UnusedSteps;
    return *object.components_.emplace_back(std::move(component));
}

SceneObject& World::CopyStructure(const SceneObject& original, Transform* parent, int sceneId) {
    SceneObject& copy = NewObject(parent, sceneId, original.transform_->GetType());
    copy.name_ = original.name_;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copies_.Add(original, copy);

    const Transform& from = *original.transform_;
    Transform& to = *copy.transform_;
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    copies_.Add(from, to);

    for (std::size_t i = 1; i < original.components_.size(); ++i) {
        const Component& component = *original.components_[i];
        Component& attached = Attach(copy, component.GetType());
        attached.enabled_ = component.enabled_;
        copies_.Add(component, attached);
    }
    to.children_.reserve(from.children_.size());
    for (const Transform* child : from.children_) {
        // Each copy is linked at the end of its parent's list, so children keep the original's
        // order, by which `CopyState` pairs them.
        CopyStructure(*child->sceneObject_, &to, sceneId);
    }
    return copy;
}

void World::CopyState(const SceneObject& original, SceneObject& copy) const {
    // Starts at 0, unlike the structure pass, as a derived transform may have described fields
    // too.
    for (std::size_t i = 0; i < original.components_.size(); ++i) {
        const Component* from = original.components_[i].get();
        if (const TypeInfo& type = from->GetType(); !type.Fields.empty()) {
            // `dynamic_cast` to void gives the address of the whole object; its component base may
            // lie elsewhere when a class has several bases.
            CopyFields(type, dynamic_cast<void*>(copy.components_[i].get()),
                       dynamic_cast<const void*>(from), copies_);
        }
    }
    const std::vector<Transform*>& children = original.transform_->children_;
    for (std::size_t i = 0; i < children.size(); ++i) {
        CopyState(*children[i]->sceneObject_, *copy.transform_->children_[i]->sceneObject_);
    }
}

void World::Link(Transform& transform, Transform* parent, int sceneId) {
    transform.parent_ = parent;
    transform.sceneObject_->sceneId_ = sceneId;
    // The world matrix depends on the parent, so it must be rebuilt after each linking.
    transform.Invalidate();
    if (parent) {
        parent->children_.push_back(&transform);
    } else if (sceneId != kPrototypes) {
        roots_.push_back(transform.sceneObject_);
    }
}

void World::Unlink(Transform& transform) {
    if (transform.parent_) {
        std::erase(transform.parent_->children_, &transform);
    } else {
        // A prototype root is not in this list, and then nothing is erased.
        std::erase(roots_, transform.sceneObject_);
    }
}

void World::Reparent(Transform& transform, Transform* parent) {
    // Read before unlinking, while the old root can still be reached, so an object that becomes a
    // root stays in its scene.
    const int sceneId = RootOf(*transform.sceneObject_).sceneId_;
    Unlink(transform);
    Link(transform, parent, sceneId);
    transform.HandleParentChanged();
}

SceneObject& World::RootOf(const SceneObject& object) {
    const Transform* at = object.transform_;
    while (at->parent_) {
        at = at->parent_;
    }
    return *at->sceneObject_;
}

}  // namespace engine
