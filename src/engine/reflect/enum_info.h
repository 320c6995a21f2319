#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/type_name.h"

namespace engine {

/// The names of an enumeration's values.
struct EnumInfo {
    struct Entry {
        std::string_view Name;
        int Value;
    };

    std::string FullName;
    /// In rising order of value.
    std::vector<Entry> Entries;

    /// Empty for a value that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
};

namespace detail {

EnumInfo BuildEnum(const std::type_info& type, const char* valuesSignature);

inline constexpr int kNamedEnumValues = 64;

/// The compiler spells a template argument by its name where it has one, which spares every
/// enumeration a second, hand-written list.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

}  // namespace detail

/// Knows the names of the values from 0 to 63 of an `enum class`.
template <class E>
requires std::is_enum_v<E>
const EnumInfo& EnumOf() {
    static const EnumInfo info = []<int... Values>(std::integer_sequence<int, Values...>) {
        return detail::BuildEnum(typeid(E), detail::SpellValues<static_cast<E>(Values)...>());
    }
    (std::make_integer_sequence<int, detail::kNamedEnumValues>());
    return info;
}

/// The value's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const std::string_view name = EnumOf<E>().NameOf(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

}  // namespace engine
