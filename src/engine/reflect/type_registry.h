#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace engine {

/// The classes that data files can name and code can enumerate. Each floor fills it in its
/// `RegisterTypes`; adding something twice is harmless.
class TypeRegistry {
public:
    static TypeRegistry& Current();

    /// Adds the classes, and the bases and interfaces that they describe.
    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }
    void Add(const TypeInfo& type);

    /// Has `step` run once, before the first scene loads.
    void AddLaunchStep(void (*step)());

    /// In the order of registration.
    const std::vector<const TypeInfo*>& Types() const { return types_; }
    const std::vector<void (*)()>& LaunchSteps() const { return launchSteps_; }

    bool Knows(std::string_view name) const { return byName_.contains(name); }

    /// The class that `name` names, by its simple or its full name. Fails at `place` when there is
    /// none, or more than one.
    const TypeInfo& Require(std::string_view name, const JsonReader& place) const;

private:
    std::vector<const TypeInfo*> types_;
    std::multimap<std::string, const TypeInfo*, std::less<>> byName_;
    std::vector<void (*)()> launchSteps_;
};

}  // namespace engine
