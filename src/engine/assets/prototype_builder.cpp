/*
 * Builds the object tree that a template's JSON describes. BuildPrototype enters BuildVariant,
 * which fills in parameters and runs a PrototypeBuilder; that creates the objects, queues their
 * texts in `unread_`, then reads the values and validates the root. A nested "Template" is copied
 * from a finished root, and one with arguments leads back into BuildVariant. The list of templates
 * in progress is shared by all these levels through PerLaunch, which is how a template that
 * contains itself is noticed.
 */
#include "engine/assets/prototype_builder.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/core.h>

#include "engine/assets/application.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/repetition.h"
#include "engine/assets/template.h"
#include "engine/base/errors.h"
#include "engine/base/launch.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Repetitions multiply, so a short text could otherwise ask for more than memory holds.
constexpr std::int64_t kMostObjects = 200'000;

struct Prototypes {
    /// The templates being built, outermost first.
    std::vector<std::string> InProgress;
    /// Templates nested with arguments, by path and arguments.
    std::map<std::string, Ref<SceneObject>> Variants;
};

/// Resolves the paths in the fields of one object's components.
class ObjectPolicy : public JsonPolicy {
public:
    // Both transforms are held by reference, so the policy must not outlive the objects it was
    // made for.
    ObjectPolicy(const Transform& top, const Transform& self) : top_(top), self_(self) {}

    Object& FindAsset(const TypeInfo& type, const JsonReader& json) override {
        return AssetLibrary::Current().Resolve(type, json);
    }

    std::vector<Object*> FindObjects(const TypeInfo& type, const JsonReader& json) override {
        std::string_view path = json.Text();
        // A trailing "*" asks for the children of the object found, not for the object itself.
        const bool wantsChildren = path.ends_with('*');
        path.remove_suffix(wantsChildren ? 1 : 0);
        // A leading "/" searches from the top of the prototype: "/Body" becomes top_.Find("Body").
        // Other paths start at the object whose fields are being read.
        const Ref<Transform> found =
            path.starts_with('/') ? top_.Find(path.substr(1)) : self_.Find(path);
        if (!found) {
            json.Fail(fmt::format("there is no object at '{}'", path));
        }
        std::vector<Object*> objects;
        for (const Transform* at : wantsChildren ? found->Children() : std::vector{found.Get()}) {
            SceneObject& object = at->GetSceneObject();
            // SceneObject is not a component, so GetComponent could not supply it.
            Object* part = &type == &TypeOf<SceneObject>() ? static_cast<Object*>(&object)
                                                           : object.GetComponent(type).Get();
            // With "*", one child that lacks the part fails the whole field.
            if (!part) {
                json.Fail(fmt::format("'{}' has no {}", object.Name(), type.Name));
            }
            objects.push_back(part);
        }
        return objects;
    }

private:
    const Transform& top_;
    const Transform& self_;
};

const TypeInfo& ComponentType(std::string_view key, const JsonReader& place) {
    // Cuts the ordinal off, so "BoxCollider#2" looks up "BoxCollider"; with no "#", find gives
    // npos and the key stays whole.
    const TypeInfo& type = TypeRegistry::Current().Require(key.substr(0, key.find('#')), place);
    if (!type.IsA(TypeOf<Component>()) || type.IsAbstract || !type.ObjectFactory) {
        place.Fail(type.FullName + " is not a component that can be created");
    }
    return type;
}

// World::Create needs the transform's class up front, since ComponentFor refuses to add one
// afterwards. The first transform listed decides.
const TypeInfo& TransformType(const JsonReader& json) {
    if (const auto components = json.Find("Components")) {
        for (const auto& [key, fields] : components->Members()) {
            if (const TypeInfo& type = ComponentType(key, fields); type.IsA(TypeOf<Transform>())) {
                return type;
            }
        }
    }
    return TypeOf<Transform>();
}

/// The component that a key such as "BoxCollider#2" names, added if the object lacks it.
Component& ComponentFor(SceneObject& object, std::string_view key, const JsonReader& place) {
    const TypeInfo& type = ComponentType(key, place);
    int ordinal = 1;
    if (const std::size_t mark = key.find('#'); mark != std::string_view::npos) {
        // Parsing has to reach the end of the key, so "#2x" is refused.
        if (std::from_chars(key.begin() + mark + 1, key.end(), ordinal).ptr != key.end()) {
            place.Fail("expected a number after '#'");
        }
    }
    for (const auto& component : object.Components()) {
        // Counts components of exactly this class, not of derived ones. For "#2" the first match
        // lowers the ordinal to 1 and the second to 0, which is the one returned; if there is no
        // second, one is added below.
        if (&component->GetType() == &type && --ordinal == 0) {
            return *component;
        }
    }
    if (type.IsA(TypeOf<Transform>())) {
        place.Fail("the object already has a transform of another class");
    }
    return object.AddComponent(type);
}

// Declared ahead because the recursion is mutual: the builder calls this for a nested template,
// and this creates another builder.
SceneObject& BuildVariant(const JsonReader& file, std::string_view path,
                          const std::optional<JsonReader>& arguments);

/// Builds one prototype in two passes: first every object and component, then their values, so
/// that a field can refer to anything in the file.
class PrototypeBuilder {
public:
    PrototypeBuilder() = default;
    PrototypeBuilder(const PrototypeBuilder&) = delete;
    PrototypeBuilder& operator=(const PrototypeBuilder&) = delete;
    // Build clears `unfinished_` as its last step, so a root is still held here only when the
    // build has thrown.
    ~PrototypeBuilder() { DestroyImmediate(unfinished_); }

    SceneObject& Build(const JsonReader& json, std::string_view defaultName) {
        SceneObject& root = BuildObject(json, nullptr, Vec3(0.0f));
        // Replaces even the name that a root copied from another template brought along.
        if (!json.Find("Name")) {
            root.SetName(std::string(defaultName));
        }
        // By now every object and component exists, so references can point forwards as well as
        // back. The queue runs in the order in which Extend was entered, so an object's own values
        // come before its overrides.
        for (const Unread& unread : unread_) {
            ReadValues(unread, root.GetTransform());
        }
        Validate(root, json);
        unfinished_ = nullptr;
        return root;
    }

private:
    // What the first pass leaves for the second: the object, its text, the components already
    // matched to their fields, and the shift of a repeated copy.
    struct Unread {
        SceneObject* Target;
        JsonReader Json;
        Vec3 Offset;
        std::vector<std::pair<Component*, JsonReader>> Components;
    };

    SceneObject& BuildObject(const JsonReader& json, Transform* parent, const Vec3& offset) {
        World& world = World::Current();
        // Counted from the creation of this builder, so objects made by nested builders in the
        // meantime use up the same allowance.
        if (world.CreatedCount() - firstObject_ > kMostObjects) {
            json.Fail(fmt::format("the template has more than {} objects", kMostObjects));
        }
        // A copy takes its transform from the nested template; only a fresh object has its class
        // chosen from the text.
        SceneObject& object = json.Find("Template")
                                  ? world.Copy(Nested(json), parent, World::kPrototypes)
                                  : world.Create(TransformType(json), parent, World::kPrototypes);
        if (!parent) {
            // Recorded before Extend, which may throw. Children are created under a parent, so the
            // root is all that has to be kept.
            unfinished_ = &object;
        }
        Extend(object, json, offset);
        return object;
    }

    static const SceneObject& Nested(const JsonReader& json) {
        const JsonReader reference = json.Member("Template");
        const std::string& path = reference.Text();
        auto& [inProgress, variants] = PerLaunch<Prototypes>();
        // If A nests B and B nests A, A is still in progress when B's text is built, and the error
        // points at that reference instead of recursing without end.
        if (std::ranges::find(inProgress, path) != inProgress.end()) {
            reference.Fail(fmt::format("the template '{}' contains itself", path));
        }
        AssetLibrary& library = AssetLibrary::Current();
        const auto arguments = json.Find("With");
        if (!arguments) {
            // Without arguments every use copies the one root of the loaded asset. The cast holds
            // because Resolve returns nothing but an instance of the type asked for.
            return static_cast<Template&>(library.Resolve(TypeOf<Template>(), reference)).Root();
        }
        // Equal path and argument text share one built variant. The map reference survives entries
        // added by nested builds, and after a failed build the Ref is still empty, so the next use
        // tries again.
        Ref<SceneObject>& variant = variants[path + arguments->Dump()];
        if (!variant) {
            // Starts from the file's text instead of the loaded asset, because arguments have to
            // be filled in before anything is built.
            variant = &BuildVariant(library.Follow(reference), path, arguments);
        }
        return *variant;
    }

    // Serves new objects and overridden ones alike, so an override may also add components and
    // children to its target.
    void Extend(SceneObject& object, const JsonReader& json, const Vec3& offset) {
        json.AllowOnly({"Name", "Tag", "Layer", "Active", "Position", "Rotation", "Scale",
                        "Components", "Children", "Template", "With", "Overrides", "Parameters",
                        "Repeat", "Picture"});
        if (const auto name = json.Find("Name")) {
            object.SetName(name->Text());
        }
        Unread unread{&object, json, offset, {}};
        if (const auto components = json.Find("Components")) {
            for (const auto& [key, fields] : components->Members()) {
                unread.Components.emplace_back(&ComponentFor(object, key, fields), fields);
            }
        }
        // Queued before overrides and children are visited, which fixes the order of the second
        // pass.
        unread_.push_back(std::move(unread));

        if (const auto overrides = json.Find("Overrides")) {
            for (const auto& [path, changes] : overrides->Members()) {
                // Runs before this object's own "Children" are built, so the path searches what
                // the nested template brought.
                const Ref<Transform> target = object.GetTransform().Find(path);
                if (!target) {
                    changes.Fail(fmt::format("there is no object at '{}'", path));
                }
                Extend(target->GetSceneObject(), changes, Vec3(0.0f));
            }
        }
        if (const auto children = json.Find("Children")) {
            for (const JsonReader& child : children->Items()) {
                BuildChild(child, object.GetTransform());
            }
        }
    }

    void BuildChild(const JsonReader& json, Transform& parent) {
        const auto repeat = json.Find("Repeat");
        const auto picture = json.Find("Picture");
        if (!repeat && !picture) {
            BuildObject(json, &parent, Vec3(0.0f));
            return;
        }
        for (Repetition& copy :
             repeat ? ExpandRepeat(json, *repeat) : ExpandPicture(json, *picture)) {
            // The queued readers still need this text in the second pass, so the document is kept
            // for the life of the builder.
            const JsonDocument& text = *expansions_.emplace_back(std::move(copy.Text));
            // Goes to BuildObject and not back to BuildChild, so a copy is not expanded a second
            // time.
            BuildObject(text.Reader(), &parent, copy.Offset);
        }
    }

    static void ReadValues(const Unread& unread, const Transform& top) {
        SceneObject& object = *unread.Target;
        Transform& transform = object.GetTransform();
        ObjectPolicy policy(top, transform);
        for (const auto& [component, fields] : unread.Components) {
            // The policy is bound here, not in the first pass, since paths are resolved from this
            // object's transform.
            for (const auto& [name, value] : fields.With(policy).Members()) {
                if (name == "Enabled") {
                    component->SetEnabled(value.Bool());
                } else {
                    // dynamic_cast to void* gives the address of the complete object, which is
                    // what the run-time type describes.
                    JsonPolicy::ReadField(component->GetType(), dynamic_cast<void*>(component),
                                          name, value);
                }
            }
        }
        for (const auto& [name, value] : unread.Json.Members()) {
            if (name == "Tag") {
                object.SetTag(value.Text());
            } else if (name == "Layer") {
                object.SetLayer(Layers::Current().Read(value));
            } else if (name == "Active") {
                object.SetActive(value.Bool());
            } else if (name == "Position") {
                transform.SetLocalPosition(ReadAs<Vec3>(value));
            } else if (name == "Rotation") {
                transform.SetLocalRotation(ReadAs<Quat>(value));
            } else if (name == "Scale") {
                transform.SetLocalScale(ReadAs<Vec3>(value));
            }
        }
        // Added after "Position" has been set, or setting it would wipe out the shift: a position
        // of 1 and an offset of 2 along an axis end at 3.
        if (unread.Offset != Vec3(0.0f)) {
            transform.SetLocalPosition(transform.LocalPosition() + unread.Offset);
        }
    }

    static void Validate(const SceneObject& root, const JsonReader& json) {
        bool& isPlaying = Application::Current().IsPlaying;
        const bool wasPlaying = std::exchange(isPlaying, false);
        try {
            World::Validate(root);
            isPlaying = wasPlaying;
        } catch (const Error& rejection) {
            // Put back before Fail throws, so a rejected template does not leave the application
            // marked as not playing.
            isPlaying = wasPlaying;
            json.Fail(rejection.what());
        }
    }

    std::int64_t firstObject_ = World::Current().CreatedCount();
    // Declared before `unread_`, so it is destroyed after it and the texts outlast the readers.
    std::vector<std::unique_ptr<JsonDocument>> expansions_;
    std::vector<Unread> unread_;
    Ref<SceneObject> unfinished_;
};

/// Keeps a template among those in progress for as long as it lives.
class Nesting {
public:
    explicit Nesting(std::string_view path) { inProgress_.emplace_back(path); }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    // Instances are locals of nested calls and end in reverse order, also when an exception
    // passes, so the last entry is this one's own.
    ~Nesting() { inProgress_.pop_back(); }

private:
    std::vector<std::string>& inProgress_ = PerLaunch<Prototypes>().InProgress;
};

SceneObject& BuildVariant(const JsonReader& file, std::string_view path,
                          const std::optional<JsonReader>& arguments) {
    // Has to live until Build returns, as nested templates are checked against it during the
    // build.
    const Nesting nesting(path);
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const auto parameters = file.Find("Parameters");

    std::vector<std::pair<std::string_view, JsonReader>> values;
    if (arguments) {
        values = arguments->Members();
    }
    for (const auto& [parameter, value] : values) {
        // An argument must be declared under "Parameters", so a misspelt name fails instead of
        // being ignored.
        if (!parameters || !parameters->Find(parameter)) {
            value.Fail(fmt::format("the template '{}' has no such parameter", path));
        }
    }
    if (!parameters) {
        return PrototypeBuilder().Build(file, name);
    }
    // Defaults follow the arguments. With Speed 5 given and defaults of Speed 3 and Size 1, the
    // list is Speed 5, Speed 3, Size 1.
    std::ranges::copy(parameters->Members(), std::back_inserter(values));
    // A local is enough: the temporary builder that reads from it is gone before it is.
    const JsonDocument filled(file, values);
    return PrototypeBuilder().Build(filled.Reader(), name);
}

}  // namespace

SceneObject& BuildPrototype(const JsonReader& json, std::string_view path) {
    // No arguments, so each parameter has just its default in the list.
    return BuildVariant(json, path, std::nullopt);
}

}  // namespace engine
