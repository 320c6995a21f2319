/*
 * Keeps the registered type descriptions of a launch and resolves names to them. Add files a type
 * after its bases, under its simple and its full name, and Require looks a name up among both.
 */
#include "engine/reflect/type_registry.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/launch.h"

namespace engine {

TypeRegistry& TypeRegistry::Current() {
    return PerLaunch<TypeRegistry>();
}

void TypeRegistry::Add(const TypeInfo& type) {
    if (std::ranges::find(types_, &type) != types_.end()) {
        return;
    }
    for (const TypeInfo::BaseInfo& base : type.Bases) {
        Add(*base.Type);
    }
    types_.push_back(&type);
    byName_.emplace(type.Name, &type);
    // Filing the same name twice would make Require find two matches and call the type ambiguous.
    if (type.FullName != type.Name) {
        byName_.emplace(type.FullName, &type);
    }
}

void TypeRegistry::AddLaunchStep(void (*step)()) {
    if (std::ranges::find(launchSteps_, step) == launchSteps_.end()) {
        launchSteps_.push_back(step);
    }
}

// The code after each Fail counts on it not returning.
const TypeInfo& TypeRegistry::Require(std::string_view name, const JsonReader& place) const {
    const auto [first, last] = byName_.equal_range(name);
    if (first == last) {
        place.Fail(fmt::format("unknown type '{}'", name));
    }
    if (const auto second = std::next(first); second != last) {
        place.Fail(fmt::format("'{}' could be {} or {}: give the full name", name,
                               first->second->FullName, second->second->FullName));
    }
    return *first->second;
}

}  // namespace engine
