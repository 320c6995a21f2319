#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/base/errors.h"
#include "engine/reflect/type_builder.h"

namespace engine {

/// A record whose class is known only at run time.
struct AnyRecord {
    const TypeInfo* Type = nullptr;
    std::shared_ptr<void> Instance;

    explicit operator bool() const { return Instance != nullptr; }

    /// The record as `T`, its class or a base; null when empty. Throws `InvalidCastError`.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!Instance) {
            return nullptr;
        }
        void* part = Type->CastTo(TypeOf<T>(), Instance.get());
        if (!part) {
            throw InvalidCastError(Type->FullName + " is not a " + TypeOf<T>().FullName + ".");
        }
        return {Instance, static_cast<T*>(part)};
    }
};

template <>
struct Codec<AnyRecord> {
    static void Read(AnyRecord& record, const JsonReader& json) {
        json.Policy().ReadObject(*record.Type, record.Instance.get(), json);
    }
    static void Write(const AnyRecord& record, const JsonWriter& json) {
        record ? json.Policy().WriteObject(*record.Type, record.Instance.get(), json) : json.Null();
    }
};

/// Compact JSON. An `Object` is written as its own class, whichever base `T` is.
template <class T>
std::string ToJsonText(const T& value, JsonPolicy& policy) {
    JsonDocument document;
    if constexpr (std::derived_from<T, Object>) {
        policy.WriteObject(value.GetType(), dynamic_cast<const void*>(&value),
                           document.Writer(policy));
    } else {
        WriteValue(value, document.Writer(policy));
    }
    return document.Reader().Dump();
}

/// Like `ReadValue`, but an `Object` is read as its own class, whichever base `T` is.
template <class T>
void ReadWhole(T& value, const JsonReader& json) {
    if constexpr (std::derived_from<T, Object>) {
        json.Policy().ReadObject(value.GetType(), dynamic_cast<void*>(&value), json);
    } else {
        ReadValue(value, json);
    }
}

}  // namespace engine
