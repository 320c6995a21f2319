#include "engine/physics/trigger_contacts.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {

namespace {

/// Of two colliders, the one whose body is simulated strikes, then the one that has a body at all.
auto StrikingRank(const ColliderProxy& proxy) {
    return std::tuple(proxy.Built().IsSimulated, proxy.Built().Carrier != nullptr, proxy.Serial());
}

/// The first moment of the step at which the two touch. Turning is left out of the sweep.
std::optional<float> TimeOfContact(ColliderProxy& striker, ColliderProxy& struck,
                                   Dynamics& dynamics) {
    btCollisionObject& mover = striker.Collision();
    btCollisionObject& target = struck.Collision();

    if (const btVector3 travel = striker.Travel() - struck.Travel(); !travel.fuzzyZero()) {
        btCollisionObject atStart;
        atStart.setCollisionShape(mover.getCollisionShape());
        atStart.setWorldTransform(mover.getWorldTransform());
        btVector3& start = atStart.getWorldTransform().getOrigin();
        start -= travel;
        if (dynamics.Overlap(atStart, target)) {
            return 0.0f;
        }

        // Only a simulated collider travels, and its shape is always convex.
        btCollisionWorld::ClosestConvexResultCallback sweep(start, start + travel);
        btCollisionWorld::objectQuerySingle(
            static_cast<const btConvexShape*>(mover.getCollisionShape()),
            atStart.getWorldTransform(), mover.getWorldTransform(), &target,
            target.getCollisionShape(), target.getWorldTransform(), sweep, 0.0f);
        if (sweep.hasHit()) {
            return sweep.m_closestHitFraction;
        }
    }
    return dynamics.Overlap(mover, target) ? std::optional(1.0f) : std::nullopt;
}

}  // namespace

void TriggerContacts::Search(ColliderProxy& proxy, ColliderTree& tree, Dynamics& dynamics) {
    if (!proxy.HasShape()) {
        return;
    }
    const ColliderProxy::Setup& own = proxy.Built();
    for (ColliderProxy* other : tree.Near(proxy.SweptVolume())) {
        const ColliderProxy::Setup& theirs = other->Built();
        // Where both sides search, the pair is left to the striker.
        if (theirs.Carrier == own.Carrier || !(own.IsTrigger || theirs.IsTrigger) ||
            !dynamics.Contacts().Meet(own.Layer, theirs.Layer) ||
            StrikingRank(proxy) < StrikingRank(*other)) {
            continue;
        }
        if (const auto time = TimeOfContact(proxy, *other, dynamics)) {
            const Key serials(other->Serial(), proxy.Serial());
            const Key pair = std::minmax(serials.first, serials.second);
            touching_.push_back(pair);
            if (!std::ranges::binary_search(touchedBefore_, pair)) {
                found_.push_back({*time, serials, &other->Owner(), &proxy.Owner()});
            }
        }
    }
}

const std::vector<TriggerContacts::Contact>& TriggerContacts::Began() {
    std::ranges::sort(touching_);
    touchedBefore_.swap(touching_);
    touching_.clear();

    std::ranges::sort(found_, {}, [](const Contact& c) { return std::pair(c.Time, c.Serials); });
    began_.swap(found_);
    found_.clear();
    return began_;
}

}  // namespace engine
