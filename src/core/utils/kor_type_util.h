#pragma once

#include <string>
#include <string_view>

#include "engine/base/generator.h"
#include "engine/reflect/type_registry.h"

/// Searches the registered types, in the order of registration. The sequences are lazy. The cached
/// forms see only the types that were registered when the first of them ran.
namespace Korvane::Utils::KorTypeUtil {

using TypeSequence = engine::Generator<const engine::TypeInfo*>;
using NameSequence = engine::Generator<std::string>;

TypeSequence GetAllTypes(const engine::TypeRegistry& domain = engine::TypeRegistry::Current());

/// The types whose namespace begins with the text, even if that ends in the middle of a word.
TypeSequence GetTypesUnderNamespace(std::string nameSpace);
TypeSequence GetTypesUnderNamespaceCached(std::string nameSpace);

/// The walk throws `ArgumentError` for a type that is in no namespace.
TypeSequence GetTypesUnderNamespace(const engine::TypeInfo& type);
TypeSequence GetTypesUnderNamespaceCached(const engine::TypeInfo& type);

/// By full name; null when there is none.
const engine::TypeInfo* GetType(std::string_view type);
const engine::TypeInfo* GetTypeCached(std::string_view type);

/// The first of that simple name; null when there is none.
const engine::TypeInfo* GetTypeWithName(std::string_view type);
const engine::TypeInfo* GetTypeWithNameCached(std::string_view type);

namespace detail {

TypeSequence Children(const engine::TypeInfo& base, const engine::TypeRegistry& domain);
TypeSequence Classes(TypeSequence types);
NameSequence Names(TypeSequence types, std::string engine::TypeInfo::*name);

}  // namespace detail

/// Whatever derives from or implements `T`, abstract or not, without `T` itself.
template <class T>
TypeSequence GetChildrenTypes(
    const engine::TypeRegistry& domain = engine::TypeRegistry::Current()) {
    return detail::Children(engine::TypeOf<T>(), domain);
}

template <class T>
TypeSequence GetTypes() {
    return GetChildrenTypes<T>();
}

/// Their full names.
template <class T>
NameSequence GetTypesAsString(
    const engine::TypeRegistry& domain = engine::TypeRegistry::Current()) {
    return detail::Names(GetChildrenTypes<T>(domain), &engine::TypeInfo::FullName);
}

template <class T>
NameSequence GetFilteredTypeList() {
    return detail::Names(GetTypes<T>(), &engine::TypeInfo::Name);
}

template <class T>
NameSequence GetFilteredTypeListFull() {
    return GetTypesAsString<T>();
}

/// Without the interfaces.
template <class T>
NameSequence GetFilteredClassList() {
    return detail::Names(detail::Classes(GetTypes<T>()), &engine::TypeInfo::Name);
}

template <class T>
NameSequence GetFilteredClassListFull() {
    return detail::Names(detail::Classes(GetTypes<T>()), &engine::TypeInfo::FullName);
}

}  // namespace Korvane::Utils::KorTypeUtil
