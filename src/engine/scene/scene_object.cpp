/*
 * Gives scene objects their look-ups and passes creation, activation and destruction on to the
 * world. Searches downwards share two walkers: one goes depth first from an object, the other
 * starts it at each root in turn. A visitor returns true to stop, so finding the first match and
 * collecting all matches differ mainly in that result. Components are added in two steps, attached
 * and then woken, so that values can be set in between.
 */
#include "engine/scene/scene_object.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/base/time.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Visits `object` and those below it, depth first, until `visit` returns true.
template <class Visit>
bool Walk(SceneObject& object, Search search, const Visit& visit) {
    // The starting object is visited whatever its own flag says; the filter applies to children
    // only. An inactive child is skipped with all below it: with A above an inactive B above C, an
    // active search from A does not reach C, even if C's own flag is set.
    if (visit(object)) {
        return true;
    }
    return std::ranges::any_of(object.GetTransform().Children(), [&](const Transform* transform) {
        SceneObject& child = transform->GetSceneObject();
        return (search == Search::IncludeInactive || child.ActiveSelf()) &&
               Walk(child, search, visit);
    });
}

template <class Visit>
void WalkScenes(Search search, const Visit& visit) {
    // Roots are filtered here because `Walk` does not check the object it starts from. A match
    // under one root also ends the search of the others.
    for (SceneObject* root : World::Current().Roots()) {
        if ((search == Search::IncludeInactive || root->ActiveSelf()) &&
            Walk(*root, search, visit)) {
            return;
        }
    }
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    return Create(std::move(name), parent, TypeOf<Transform>());
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent,
                                     const TypeInfo& transformType) {
    World& world = World::Current();
    SceneObject& object = world.Create(transformType, parent.Get(), world.ActiveSceneId());
    // Named before it is activated, so whatever the activation sets off already finds the name.
    object.name_ = std::move(name);
    world.Activate(object);
    return &object;
}

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw ArgumentError(fmt::format("There is no layer {}.", layer));
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ != active) {
        activeSelf_ = active;
        World::Current().Activate(*this);
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    Wake(component);
    return component;
}

Ref<Component> SceneObject::GetComponent(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(
        components_, [&](const auto& component) { return type.IsInstance(*component); });
    return found == components_.end() ? nullptr : found->get();
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    Ref<SceneObject> found;
    WalkScenes(Search::Active, [&](SceneObject& object) {
        // Overwritten at each visit; as the walk ends at the first match, what remains is that
        // match or null. The walk goes by each object's own flag, so the state in the hierarchy is
        // tested here as well.
        found = object.activeInHierarchy_ && object.HasTag(tag) ? &object : nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    // A path without a slash names just a root, and "." makes the transform's look-up return that
    // root itself. "Canvas/Panel/Title" splits into "Canvas" and "Panel/Title".
    const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
    for (const SceneObject* root : World::Current().Roots()) {
        if (root->name_ != path.substr(0, slash)) {
            continue;
        }
        // Roots may share a name, so a miss below one goes on to the next.
        if (const Ref<Transform> found = root->transform_->Find(rest)) {
            return &found->GetSceneObject();
        }
    }
    return nullptr;
}

void SceneObject::Dispose() {
    World::Current().DestroyNow({this});
}

Component& SceneObject::Attach(const TypeInfo& type) {
    // An object gets its one transform when it is made, so another is refused like a type that is
    // no component.
    if (!type.IsA(TypeOf<Component>()) || type.IsA(TypeOf<Transform>())) {
        throw ArgumentError(type.FullName + " cannot be added to an object.");
    }
    return World::Current().Attach(*this, type);
}

void SceneObject::Wake(Component& component) {
    World::Current().Refresh(component);
}

Object* SceneObject::FindOnSelf(Test test) const {
    // The first match in the order of attachment wins. With the transform at index 0, a test for
    // `Component` itself finds the transform.
    const auto found = std::ranges::find_if(
        components_, [test](const auto& component) { return test(*component); });
    return found == components_.end() ? nullptr : found->get();
}

Object* SceneObject::FindInChildren(Test test, Search search) const {
    Object* found = nullptr;
    // The way through the transform yields a non-const reference to this object, which `Walk`
    // needs.
    Walk(transform_->GetSceneObject(), search, [&](const SceneObject& object) {
        found = object.FindOnSelf(test);
        return found != nullptr;
    });
    return found;
}

Object* SceneObject::FindInParents(Test test, Search search) const {
    for (Ref<Transform> at = transform_; at; at = at->Parent()) {
        const SceneObject& object = at->GetSceneObject();
        // An inactive parent is passed over, but the climb goes on to those above it, unlike the
        // walk downwards, where an inactive child cuts off its whole branch.
        if (&object != this && search == Search::Active && !object.activeSelf_) {
            continue;
        }
        if (Object* found = object.FindOnSelf(test)) {
            return found;
        }
    }
    return nullptr;
}

Object* SceneObject::FindInScenes(Test test, Search search) {
    Object* found = nullptr;
    WalkScenes(search, [&](const SceneObject& object) {
        // A destroyed object is not matched itself, yet the walk still goes on to its children.
        found = object.isDestroyed_ ? nullptr : object.FindOnSelf(test);
        return found != nullptr;
    });
    return found;
}

void SceneObject::CollectOnSelf(Test test, std::vector<Object*>& found) const {
    for (const auto& component : components_) {
        if (test(*component)) {
            found.push_back(component.get());
        }
    }
}

std::vector<Object*> SceneObject::Collect(Test test, Reach reach, Search search) const {
    std::vector<Object*> found;
    Walk(transform_->GetSceneObject(), search, [&](const SceneObject& object) {
        object.CollectOnSelf(test, found);
        // True at the first object ends the walk there; for `Children` it is false throughout, so
        // the walk covers the whole branch.
        return reach == Reach::Self;
    });
    return found;
}

std::vector<Object*> SceneObject::CollectInScenes(Test test, Search search) {
    std::vector<Object*> found;
    WalkScenes(search, [&](const SceneObject& object) {
        if (!object.isDestroyed_) {
            object.CollectOnSelf(test, found);
        }
        return false;
    });
    return found;
}

Ref<SceneObject> Instantiate(const SceneObject& original, Ref<Transform> parent) {
    World& world = World::Current();
    // The fields are copied before the activation below, so components wake with the original's
    // values and not their defaults.
    const Ref<SceneObject> copy = &world.Copy(original, parent.Get(), world.ActiveSceneId());
    world.Activate(*copy);
    return copy;
}

void Destroy(Ref<Object> object, float delay) {
    if (object) {
        // Only queues the object with the time it falls due: at 10 seconds, a delay of 2.5 gives
        // 12.5.
        World::Current().pendingDestructions_.push_back({object, Time::Now() + delay});
    }
}

void DestroyImmediate(Ref<Object> object) {
    if (object) {
        object->Dispose();
    }
}

void KeepAcrossScenes(SceneObject& object) {
    World::MoveToScene(object, World::kPersistent);
}

}  // namespace engine
