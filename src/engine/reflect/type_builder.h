#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/reflect/codec.h"
#include "engine/reflect/type_info.h"

namespace engine {

namespace detail {

TypeInfo NamedType(const std::type_info& type, bool isAbstract);
void Inherit(TypeInfo& type, const TypeInfo& base, Upcast cast);

template <class T, class Owner, class Value>
class FieldAccess final : public MemberAccess {
public:
    explicit FieldAccess(Value Owner::*member) : member_(member) {}

    void Read(void* owner, const JsonReader& json) const override {
        ReadValue(static_cast<T*>(owner)->*member_, json);
    }
    void Write(const void* owner, const JsonWriter& json) const override {
        WriteValue(static_cast<const T*>(owner)->*member_, json);
    }
    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        CopyValue(static_cast<T*>(to)->*member_, static_cast<const T*>(from)->*member_, copies);
    }

private:
    Value Owner::*member_;
};

template <class T, class Getter, class Setter>
class PropertyAccess final : public MemberAccess {
public:
    PropertyAccess(Getter getter, Setter setter) : getter_(getter), setter_(setter) {}

    void Read(void* owner, const JsonReader& json) const override {
        Value value = Get(owner);
        ReadValue(value, json);
        Set(owner, std::move(value));
    }
    void Write(const void* owner, const JsonWriter& json) const override {
        WriteValue(Get(owner), json);
    }
    void Copy(void* to, const void* from, const CopyMap& copies) const override {
        Value value{};
        CopyValue(value, Get(from), copies);
        Set(to, std::move(value));
    }

private:
    using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

    Value Get(const void* owner) const { return (static_cast<const T*>(owner)->*getter_)(); }
    void Set([[maybe_unused]] void* owner, [[maybe_unused]] Value value) const {
        if constexpr (!std::is_null_pointer_v<Setter>) {
            (static_cast<T*>(owner)->*setter_)(std::move(value));
        }
    }

    Getter getter_;
    Setter setter_;
};

}  // namespace detail

/// What a class's `static void Describe(TypeBuilder<T>&)` fills in. That one description serves
/// data files, copying, JSON and the enumeration of types. A class that adds no field and no
/// interface to a described base needs no `Describe` of its own.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : type_(type) {}

    /// Names base classes and interfaces, and takes over their fields and methods. `Component`,
    /// `Asset` and `DataAsset` go without saying.
    template <class... Bases>
    TypeBuilder& Base() {
        (detail::Inherit(type_, TypeOf<Bases>(), &UpcastTo<Bases>), ...);
        return *this;
    }

    template <class Owner, class Value>
    TypeBuilder& Field(const char* name, Value Owner::*member, Mark marks = Mark::None) {
        Add(name, marks, std::make_unique<detail::FieldAccess<T, Owner, Value>>(member));
        return *this;
    }

    /// A member reached through functions. `setter` may be `nullptr`.
    template <class Getter, class Setter>
    TypeBuilder& Property(const char* name, Getter getter, Setter setter, Mark marks = Mark::None) {
        FieldInfo& field =
            Add(name, marks,
                std::make_unique<detail::PropertyAccess<T, Getter, Setter>>(getter, setter));
        field.IsProperty = true;
        field.HasSetter = !std::is_null_pointer_v<Setter>;
        return *this;
    }

    /// Attaches a value of any class to the member described last.
    TypeBuilder& Attribute(std::any attribute) {
        type_.Fields.back().Attributes.push_back(std::move(attribute));
        return *this;
    }

    template <class Owner>
    TypeBuilder& Method(const char* name, void (Owner::*method)()) {
        type_.Methods.push_back(
            {name, [method](Object& object) { (dynamic_cast<T&>(object).*method)(); }});
        return *this;
    }

    /// For a class that could be made, but is meant only as a base.
    TypeBuilder& Abstract() {
        type_.IsAbstract = true;
        return *this;
    }

    /// For a contract: a class of pure operations, with no state.
    TypeBuilder& Interface() {
        type_.IsInterface = true;
        return Abstract();
    }

    /// Holds for derived classes too.
    TypeBuilder& JsonOptIn() {
        type_.IsJsonOptIn = true;
        return *this;
    }

private:
    template <class To>
    static void* UpcastTo(void* instance) {
        return static_cast<To*>(static_cast<T*>(instance));
    }

    FieldInfo& Add(const char* name, Mark marks, std::unique_ptr<const MemberAccess> access) {
        return type_.AddField(name, marks, std::move(access));
    }

    TypeInfo& type_;
};

namespace detail {

template <class T>
TypeInfo BuildType() {
    TypeInfo type = NamedType(typeid(T), std::is_abstract_v<T>);
    if constexpr (std::is_polymorphic_v<T>) {
        type.InstanceTest = [](const Object& o) { return dynamic_cast<const T*>(&o) != nullptr; };
    }
    if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
        type.ObjectFactory = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    } else if constexpr (std::default_initializable<T>) {
        type.RecordFactory = [] { return std::shared_ptr<void>(std::make_unique<T>()); };
    }

    TypeBuilder<T> builder(type);
    if constexpr (Described<T>) {
        using Owner = std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>;
        if constexpr (std::same_as<Owner, T>) {
            T::Describe(builder);
        } else {
            builder.template Base<Owner>();
        }
    }
    if constexpr (requires { typename T::ImpliedBase; }) {
        if constexpr (!std::same_as<T, typename T::ImpliedBase>) {
            builder.template Base<typename T::ImpliedBase>();
        }
    }
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = detail::BuildType<T>();
    return type;
}

/// A new object for the caller to own.
template <std::derived_from<Object> T>
std::unique_ptr<T> MakeObject() {
    return std::unique_ptr<T>(static_cast<T*>(TypeOf<T>().CreateObject().release()));
}

}  // namespace engine
