/*
 * Translates between enumeration values and their names through a table that BuildEnum cuts out of
 * a compiler-made signature, where an item's position in the list is its value.
 */
#include "engine/reflect/enum_info.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view EnumInfo::NameOf(int value) const {
    const auto found = std::ranges::find(Entries, value, &Entry::Value);
    return found == Entries.end() ? std::string_view() : found->Name;
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(Entries, name, &Entry::Name);
    return found == Entries.end() ? std::nullopt : std::optional(found->Value);
}

EnumInfo detail::BuildEnum(const std::type_info& type, const char* valuesSignature) {
    // The signature ends in a list such as "{Side::Left, Side::Right, (Side)2, (Side)3}]".
    std::string_view list = valuesSignature;
    list = list.substr(0, list.find_last_not_of("}>]") + 1);

    EnumInfo info{QualifiedName(type), {}};
    for (int value = 0; value < kNamedEnumValues; ++value) {
        const std::string_view spelled = list.substr(0, list.find(','));
        list.remove_prefix(std::min(spelled.size() + 1, list.size()));
        // "Side::Left" leaves "Left", and "(Side)2" leaves "2", which the digit test drops. The
        // first item sheds the text before the brace in the same way.
        const std::string_view name = spelled.substr(spelled.find_last_of(":) ") + 1);
        if (!name.empty() && !std::isdigit(static_cast<unsigned char>(name.front()))) {
            info.Entries.push_back({name, value});
        }
    }
    return info;
}

}  // namespace engine
