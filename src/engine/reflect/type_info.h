#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"

namespace engine {

class CopyMap;
class JsonReader;
class JsonWriter;

/// What a description says of a member. A member with no mark is public saved state. Data files
/// treat `SerializeField` the same, so only types that the JSON serializer sees need to tell apart.
enum class Mark : unsigned {
    None = 0,
    /// Not public, and no part of the saved state.
    NonPublic = 1U << 0U,
    /// Not public, but part of the saved state all the same.
    SerializeField = 1U << 1U,
    /// The JSON serializer takes the member, whatever else holds.
    JsonProperty = 1U << 2U,
    /// The JSON serializer leaves the member out, whatever else holds.
    JsonIgnore = 1U << 3U,
};

constexpr Mark operator|(Mark a, Mark b) {
    return static_cast<Mark>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// Reaches one member of an instance of the class that declares it.
class MemberAccess {
public:
    virtual ~MemberAccess() = default;
    virtual void Read(void* owner, const JsonReader& json) const = 0;
    virtual void Write(const void* owner, const JsonWriter& json) const = 0;
    virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
};

using Upcast = void* (*)(void*);

/// A described field or property. `instance` is always the address of the whole instance.
struct FieldInfo {
    std::string Name;
    Mark Marks = Mark::None;
    bool IsProperty = false;
    bool HasSetter = true;
    std::vector<std::any> Attributes;
    std::shared_ptr<const MemberAccess> Access;
    /// The steps from the described class to the base that declares the member.
    std::vector<Upcast> PathToOwner;

    bool Has(Mark mark) const {
        return (static_cast<unsigned>(Marks) & static_cast<unsigned>(mark)) != 0;
    }

    /// Whether data files set the member and copies of a template receive it.
    bool IsSavedState() const { return HasSetter && !Has(Mark::NonPublic); }

    void Read(void* instance, const JsonReader& json) const;
    void Write(const void* instance, const JsonWriter& json) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
};

/// An operation without arguments that data may name, for a button to call.
struct MethodInfo {
    std::string Name;
    std::function<void(Object&)> Call;
};

/// All that is known of a class at run time. There is one for each class: see `TypeOf`.
struct TypeInfo {
    struct BaseInfo {
        const TypeInfo* Type;
        Upcast Cast;
    };

    std::string FullName;
    std::string Name;
    std::string Namespace;
    bool IsAbstract = false;
    bool IsInterface = false;
    bool IsGeneric = false;
    /// The JSON serializer takes only members marked `JsonProperty`.
    bool IsJsonOptIn = false;

    std::vector<BaseInfo> Bases;
    /// Inherited ones included, bases first.
    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;

    /// One of these two is set when the class can be made without arguments.
    std::unique_ptr<Object> (*ObjectFactory)() = nullptr;
    std::shared_ptr<void> (*RecordFactory)() = nullptr;
    bool (*InstanceTest)(const Object&) = nullptr;

    /// Whether this is `other`, or derives from or implements it.
    bool IsA(const TypeInfo& other) const;

    bool IsInstance(const Object& object) const { return InstanceTest && InstanceTest(object); }

    /// The address of the `base` part of an instance; null when it has none.
    void* CastTo(const TypeInfo& base, void* instance) const;

    /// A new object that knows its type. Throws `ArgumentError` when the class cannot be made.
    std::unique_ptr<Object> CreateObject() const;

    FieldInfo& AddField(const char* name, Mark marks, std::unique_ptr<const MemberAccess> access);
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
};

template <class T>
class TypeBuilder;

/// The description of any class or interface. Defined in `type_builder.h`.
template <class T>
const TypeInfo& TypeOf();

/// Copies the saved state of one instance of `type` to another.
void CopyFields(const TypeInfo& type, void* to, const void* from, const CopyMap& copies);

/// While a hierarchy is copied, knows the copy of each object in it.
class CopyMap {
public:
    void Add(const Object& original, Object& copy);

    /// Null for an object outside the hierarchy.
    Object* Find(ObjectId original) const;

    void Clear();

private:
    struct Entry {
        std::uint32_t Generation = 0;
        Object* Copy = nullptr;
    };

    std::vector<Entry> byIndex_;
    std::vector<std::uint32_t> used_;
};

}  // namespace engine
