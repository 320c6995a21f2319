#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"
#include "engine/reflect/type_builder.h"

namespace engine {

class Component;
class Transform;

enum class Search { Active, IncludeInactive };

/// A thing in a scene: a name, a place in the hierarchy and a list of components.
///
/// The look-ups take a class or an interface. Those over children go depth first, those over
/// parents upwards, and both begin with the object itself, active or not.
class SceneObject final : public Object {
public:
    /// A new, active object. With no parent it is a root of the active scene.
    static Ref<SceneObject> Create(std::string name = "New Object", Ref<Transform> parent = {});

    /// The same, for an object whose transform is of a derived class.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent,
                                   const TypeInfo& transformType);

    /// Use `Create`.
    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }

    /// From 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Rises each time the object stops being active, so a watcher cannot miss a short break.
    std::uint32_t DeactivationCount() const { return deactivationCount_; }

    Transform& GetTransform() const { return *transform_; }

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// The same, but `configure` sets the component's values before it is created.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent(std::invocable<T&> auto&& configure) {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        configure(component);
        Wake(component);
        return &component;
    }

    /// In the order they were added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindOnSelf(&Is<T>));
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return CastAll<T>(Collect(&Is<T>, Reach::Self, Search::Active));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        return Cast<T>(FindInChildren(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        return CastAll<T>(Collect(&Is<T>, Reach::Children, search));
    }
    template <class T>
    Ref<T> GetComponentInParent(Search search = Search::Active) const {
        return Cast<T>(FindInParents(&Is<T>, search));
    }

    /// Every `T` in the loaded scenes, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        return CastAll<T>(CollectInScenes(&Is<T>, search));
    }
    template <class T>
    static Ref<T> FindFirst(Search search = Search::Active) {
        return Cast<T>(FindInScenes(&Is<T>, search));
    }

    /// The first active object with the tag.
    static Ref<SceneObject> FindWithTag(std::string_view tag);

    /// The object at a path of names from a root, such as "Canvas/Panel", active or not.
    static Ref<SceneObject> Find(std::string_view path);

    std::string DebugName() const override { return name_; }
    void Dispose() override;

private:
    friend class World;

    using Test = bool (*)(const Object&);
    enum class Reach { Self, Children };

    template <class T>
    static bool Is(const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }
    template <class T>
    static Ref<T> Cast(Object* object) {
        return dynamic_cast<T*>(object);
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> result;
        result.reserve(objects.size());
        for (Object* object : objects) {
            result.push_back(Cast<T>(object));
        }
        return result;
    }

    Component& Attach(const TypeInfo& type);
    static void Wake(Component& component);

    Object* FindOnSelf(Test test) const;
    Object* FindInChildren(Test test, Search search) const;
    Object* FindInParents(Test test, Search search) const;
    static Object* FindInScenes(Test test, Search search);
    void CollectOnSelf(Test test, std::vector<Object*>& found) const;
    std::vector<Object*> Collect(Test test, Reach reach, Search search) const;
    static std::vector<Object*> CollectInScenes(Test test, Search search);

    std::string name_;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::size_t worldIndex_ = 0;
    /// Meaningful on roots only.
    int sceneId_ = 0;
    int layer_ = 0;
    std::uint32_t deactivationCount_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isDestroyed_ = false;
};

/// Copies an object with its children, keeping its local placement. Described fields are copied,
/// and references within the original become references within the copy.
Ref<SceneObject> Instantiate(const SceneObject& original, Ref<Transform> parent = {});

/// Ends a scene object with its children, a component or an asset at the end of the frame in which
/// `delay` seconds have passed. An empty or dead reference is ignored.
void Destroy(Ref<Object> object, float delay = 0.0f);
void DestroyImmediate(Ref<Object> object);

/// Lets the root above `object` survive scene loads.
void KeepAcrossScenes(SceneObject& object);

}  // namespace engine
