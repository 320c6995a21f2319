#pragma once

#include <algorithm>
#include <any>
#include <initializer_list>
#include <optional>
#include <type_traits>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/reflect/enum_info.h"

namespace Korvane::Extensions::KorEnumExt {

namespace detail {

template <class E>
constexpr bool HasFlag(E source, E flag) {
    using Bits = std::make_unsigned_t<std::underlying_type_t<E>>;
    return (static_cast<Bits>(source) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
}

}  // namespace detail

/// A flag is set when all of its bits are.
template <class E>
constexpr bool HasFlags(E source, std::initializer_list<E> flags) {
    return std::ranges::all_of(flags, [=](E flag) { return detail::HasFlag(source, flag); });
}

template <class E>
constexpr bool HasAnyFlag(E source, std::initializer_list<E> flags) {
    return std::ranges::any_of(flags, [=](E flag) { return detail::HasFlag(source, flag); });
}

/// The member's one attribute of that type. An enumeration gives its members attributes with a
/// function beside it, `std::vector<std::any> AttributesOf(E member)`. Throws `ArgumentError` for
/// a value with no name, and for more than one such attribute.
template <class TAttribute, class E>
std::optional<TAttribute> GetAttribute(E src) {
    const engine::EnumInfo& info = engine::EnumOf<E>();
    std::optional<TAttribute> found;
    if constexpr (requires { AttributesOf(src); }) {
        for (const std::any& attribute : AttributesOf(src)) {
            if (const auto* match = std::any_cast<TAttribute>(&attribute)) {
                if (found) {
                    throw engine::ArgumentError(fmt::format(
                        "{}.{} has more than one {}.", info.FullName, engine::EnumName(src),
                        engine::QualifiedName(typeid(TAttribute))));
                }
                found = *match;
            }
        }
    }
    if (!found && info.NameOf(static_cast<int>(src)).empty()) {
        throw engine::ArgumentError(
            fmt::format("{} is not a member of {}.", engine::EnumName(src), info.FullName));
    }
    return found;
}

}  // namespace Korvane::Extensions::KorEnumExt
