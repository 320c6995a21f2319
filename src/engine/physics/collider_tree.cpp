/*
 * Holds the swept boxes of colliders in a Bullet tree, with `Leaf` on each proxy as its link to
 * it. Queries compare boxes, so what they return are candidates, not confirmed hits. `Near` and
 * `Along` share one result list, and each clears it first.
 */
#include "engine/physics/collider_tree.h"

namespace engine {

namespace {

/// A collider moves this far before its leaf has to follow.
constexpr float kSlack = 0.1f;
/// Adding in order along a track makes the tree a list, so a scene's worth calls for a rebuild.
constexpr int kAddedBeforeBalance = 128;
constexpr int kLeavesPairedExactly = 4;

struct Collector final : btDbvt::ICollide {
    explicit Collector(ColliderTree::Found& found) : Found(found) { Found.clear(); }

    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        Found.push_back(static_cast<ColliderProxy*>(leaf->data));
    }

    ColliderTree::Found& Found;
};

}  // namespace

void ColliderTree::Update(ColliderProxy& proxy) {
    if (!proxy.HasShape()) {
        Remove(proxy);
        return;
    }
    btDbvtVolume volume = proxy.SweptVolume();
    if (proxy.Leaf) {
        // Does nothing while the stored box still contains the new one; otherwise the leaf takes
        // the new box, grown by the slack.
        tree_.update(proxy.Leaf, volume, kSlack);
    } else {
        proxy.Leaf = tree_.insert(volume, &proxy);
        ++addedSinceBalance_;
    }
}

void ColliderTree::Remove(ColliderProxy& proxy) {
    if (proxy.Leaf) {
        // Clearing `Leaf` makes a second removal harmless and lets a later `Update` insert the
        // proxy again.
        tree_.remove(std::exchange(proxy.Leaf, nullptr));
    }
}

void ColliderTree::Balance() {
    if (addedSinceBalance_ >= kAddedBeforeBalance) {
        tree_.optimizeTopDown(kLeavesPairedExactly);
        addedSinceBalance_ = 0;
    }
}

ColliderTree::Found& ColliderTree::Near(const btDbvtVolume& volume) {
    Collector collector(found_);
    tree_.collideTVNoStackAlloc(tree_.m_root, volume, stack_, collector);
    return found_;
}

ColliderTree::Found& ColliderTree::Along(const btVector3& from, const btVector3& to) {
    Collector collector(found_);
    btDbvt::rayTest(tree_.m_root, from, to, collector);
    return found_;
}

float ColliderTree::Reach(const btVector3& point) const {
    if (tree_.empty()) {
        return 0.0f;
    }
    const btDbvtVolume& all = tree_.m_root->volume;
    // Distance to the centre of the box around everything, plus half its diagonal. From 3 away,
    // with half sizes (1, 2, 2), that is 3 + 3 = 6.
    return point.distance(all.Center()) + all.Extents().length();
}

}  // namespace engine
