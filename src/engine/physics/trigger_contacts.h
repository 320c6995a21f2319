#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider_tree.h"
#include "engine/physics/dynamics.h"

namespace engine {

/// Remembers which colliders touch, so that each contact is reported only when it begins.
class TriggerContacts {
public:
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    struct Contact {
        /// When in the step it began, from 0 to 1.
        float Time = 0.0f;
        /// The serials of the two, in this order.
        Key Serials;
        Ref<Collider> Struck;
        Ref<Collider> Striker;
    };

    /// Looks for what a collider of a body has touched in this step.
    void Search(ColliderProxy& proxy, ColliderTree& tree, Dynamics& dynamics);

    /// Ends the step's search. The contacts that began, earliest first, are good until the next.
    const std::vector<Contact>& Began();

private:
    std::vector<Key> touchedBefore_;
    std::vector<Key> touching_;
    std::vector<Contact> found_;
    std::vector<Contact> began_;
};

}  // namespace engine
