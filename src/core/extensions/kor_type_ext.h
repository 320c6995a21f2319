#pragma once

#include "engine/base/generator.h"
#include "engine/base/ref.h"
#include "engine/reflect/type_info.h"

namespace Korvane::Extensions::KorTypeExt {

/// Implementing an interface does not count.
bool IsTypeOrSubclassOf(const engine::TypeInfo& src, const engine::TypeInfo& type);

/// Every registered type that can be made, whether or not it is related to `type`.
engine::Generator<const engine::TypeInfo*> GetConcreteTypes(const engine::TypeInfo& type);

/// Those of them that derive from the class `type`, which is itself left out.
engine::Generator<const engine::TypeInfo*> GetConcreteTypesSubclassOf(const engine::TypeInfo& type);

}  // namespace Korvane::Extensions::KorTypeExt

/// Nothing, and a destroyed object, is not an instance of anything.
namespace Korvane::Extensions::KorObjectExt {

template <class T, class U>
bool Is(const U* object) {
    return dynamic_cast<const T*>(object) != nullptr;
}

template <class T, class U>
bool Is(const engine::Ref<U>& object) {
    return Is<T>(object.Get());
}

template <class T>
bool IsNot(const auto& object) {
    return !Is<T>(object);
}

}  // namespace Korvane::Extensions::KorObjectExt
