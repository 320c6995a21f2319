/*
 * Keeps a local position, rotation and scale, and derives the world matrix from them on demand.
 * Changes mark a transform and those below it stale, and the next reading of the matrix rebuilds
 * it, parents first. The setters for world space convert to the parent's space and go through the
 * local ones. World rotation and scale are composed along the chain of parents, not taken from the
 * matrix.
 */
#include "engine/scene/transform.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

/// Divides by a scale. What an axis with no size has swallowed becomes `whenFlat`.
Vec3 Unscale(const Vec3& value, const Vec3& scale, const Vec3& whenFlat) {
    // Starts from the fallback and replaces the axes that can be divided: (6, 4, 5) by (2, 0, 1)
    // with a fallback of (1, 1, 1) gives (3, 1, 5).
    Vec3 result = whenFlat;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(scale[axis]) > 1e-9f) {
            result[axis] = value[axis] / scale[axis];
        }
    }
    return result;
}

}  // namespace

void Transform::SetLocalPosition(const Vec3& position) {
    PlaceLocally(position);
    // Told after the move, so the hook sees the new position. `SetPosition` ends here too, so
    // world-space moves are reported as well.
    HandleLocalPositionSet();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Kept at unit length because the conjugate is used as the inverse elsewhere, which holds for
    // unit quaternions only.
    localRotation_ = glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    Invalidate();
}

Quat Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // Solves parent * local = rotation for the local part.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::Translate(const Vec3& offset, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * offset : offset));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    if (space == Space::Self) {
        // A factor on the right turns about the object's own axes, one on the left, as below,
        // about those of the world.
        SetLocalRotation(localRotation_ * AngleAxis(degrees, axis));
    } else {
        SetRotation(AngleAxis(degrees, axis) * Rotation());
    }
}

void Transform::LookAt(const Vec3& point) {
    if (!NearlyEqual(point, Position())) {
        SetRotation(LookRotation(point - Position()));
    }
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    // Undoes the parents from the root down, then this transform's offset, turn and scale, the
    // reverse of how `Refresh` applies them. Unturned at x = 10 with scale 2, a world x of 14
    // gives (14 - 10) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::conjugate(localRotation_) * (inParent - localPosition_);
    return Unscale(scaled, localScale_, Vec3(0.0f));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform* newParent = parent.Get();
    if (newParent && newParent->IsChildOf(*this)) {
        throw ArgumentError(
            fmt::format("'{}' cannot be put below itself.", GetSceneObject().Name()));
    }
    if (newParent == parent_) {
        return;
    }
    // Read before the move, since afterwards they would follow from the new parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    World& world = World::Current();
    world.Reparent(*this, newParent);
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 below a parent of scale 2 becomes 3 locally. Where the parent is flat
        // no local value can restore the size, so the old one stays.
        SetLocalScale(parent_ ? Unscale(scale, parent_->WorldScale(), localScale_) : scale);
    }
    world.Activate(GetSceneObject());
}

Transform& Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexError(fmt::format("'{}' has no child {}.", GetSceneObject().Name(), index));
    }
    return *children_[index];
}

Ref<Transform> Transform::Find(std::string_view path) const {
    Transform* at = &GetTransform();
    while (at && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        // Cuts off the name and its slash: "Arm/Hand" leaves "Hand". The last name has no slash
        // after it, and the minimum keeps the cut within the path.
        path.remove_prefix(std::min(name.size() + 1, path.size()));
        if (name == "..") {
            at = at->parent_;
        } else if (name != ".") {
            const auto child = std::ranges::find_if(at->children_, [name](const Transform* other) {
                return other->GetSceneObject().Name() == name;
            });
            at = child == at->children_.end() ? nullptr : *child;
        }
    }
    return at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

void Transform::PlaceLocally(const Vec3& position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::Invalidate() {
    // Whatever is below a stale transform is stale already.
    if (!std::exchange(isStale_, true)) {
        for (Transform* child : children_) {
            child->Invalidate();
        }
    }
}

void Transform::Refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    // The columns are the turned axes, each stretched by its scale, then the position, so a point
    // is scaled, turned and moved in that order.
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    // Asking the parent refreshes it first, so a fresh transform has fresh parents. `Invalidate`
    // relies on this when it stops at a stale one.
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    isStale_ = false;
    // Counts rebuilds, not differences: setting the same position again also raises it at the next
    // reading.
    ++worldVersion_;
}

}  // namespace engine
