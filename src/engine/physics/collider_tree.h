#pragma once

#include <vector>

#include "engine/physics/collider_proxy.h"

namespace engine {

/// Finds the colliders near a place. A result is good until the next call.
class ColliderTree {
public:
    using Found = std::vector<ColliderProxy*>;

    /// After the proxy has moved or changed its shape.
    void Update(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);

    /// Rebuilds the tree once many have been added.
    void Balance();

    Found& Near(const btDbvtVolume& volume);
    Found& Along(const btVector3& from, const btVector3& to);

    /// No collider is further than this from `point`.
    float Reach(const btVector3& point) const;

private:
    btDbvt tree_;
    btNodeStack stack_;
    Found found_;
    int addedSinceBalance_ = 0;
};

}  // namespace engine
