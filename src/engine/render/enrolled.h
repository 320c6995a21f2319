#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/launch.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of a component class `T` whose active and enabled instances can be listed.
template <class T>
class Enrolled : public Component {
public:
    /// In no particular order, but the same in every run.
    static const std::vector<T*>& AllEnabled() { return PerLaunch<Roster>().Members; }

protected:
    void HandleEnabled() override {
        std::vector<T*>& members = PerLaunch<Roster>().Members;
        place_ = members.size();
        members.push_back(static_cast<T*>(this));
    }

    void HandleDisabled() override {
        std::vector<T*>& members = PerLaunch<Roster>().Members;
        members[place_] = members.back();
        members[place_]->place_ = place_;
        members.pop_back();
    }

private:
    struct Roster {
        std::vector<T*> Members;
    };

    std::size_t place_ = 0;
};

}  // namespace engine
