#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "engine/base/object.h"

namespace engine {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType, bool wasDestroyed);

/// How objects know each other: false when empty or once the object is destroyed, and using it
/// then throws `NullReferenceError`. `T` is an `Object` class, or an interface that one implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) {
        const Object* base = nullptr;
        if constexpr (std::derived_from<U, Object>) {
            base = object;
        } else {
            base = dynamic_cast<const Object*>(object);
        }
        if (base) {
            pointer_ = object;
            id_ = base->GetObjectId();
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer_(other.Get()), id_(other.Id()) {}

    explicit operator bool() const { return ObjectTable::Find(id_) != nullptr; }

    /// The object, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return *this ? pointer_ : nullptr; }

    T* operator->() const {
        if (!*this) [[unlikely]] {
            ThrowNullReference(typeid(T*), id_ != ObjectId{});
        }
        return pointer_;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(ObjectTable::Find(id_)));
    }

    ObjectId Id() const { return id_; }

    /// A dead reference equals an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return ObjectTable::Find(id_) == ObjectTable::Find(other.Id());
    }
    template <class U>
    bool operator==(U* object) const {
        return *this == Ref<U>(object);
    }

private:
    T* pointer_ = nullptr;
    ObjectId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(engine::ObjectId id) const noexcept {
        return (std::size_t{id.Generation} << 20U) ^ id.Index;
    }
};
