#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Space { Self, World };

/// What an object keeps when it changes parent.
enum class Keep { WorldPose, LocalPose };

/// Where a scene object is, and its place in the hierarchy. Values are in world space unless they
/// are called local.
class Transform : public Component {
public:
    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// Exact unless a parent is both turned and scaled unevenly.
    Vec3 WorldScale() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    void Translate(const Vec3& offset, Space space = Space::Self);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    /// Does nothing when `point` is where the object stands.
    void LookAt(const Vec3& point);

    const Mat4& LocalToWorld() const {
        if (isStale_) {
            Refresh();
        }
        return localToWorld_;
    }
    Vec3 TransformPoint(const Vec3& local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing comes back as 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    /// Differs from its last reading whenever `LocalToWorld` may have changed.
    std::uint32_t WorldVersion() const {
        LocalToWorld();
        return worldVersion_;
    }

    Ref<Transform> Parent() const { return parent_; }
    /// Makes this the last child of `parent`, or a root. Throws `ArgumentError` for a parent that
    /// is the object itself or below it.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

    /// Changes as children come and go: copy it before a walk that may move one.
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws `IndexError` when there is no such child.
    Transform& Child(int index) const;

    /// The object at a path of names such as "Arm/Hand", in which ".." goes up and "." stays.
    Ref<Transform> Find(std::string_view path) const;

    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

protected:
    /// For a transform that derives its position from other values: these tell it when someone has
    /// set the position or the parent, and `PlaceLocally` moves it without being told.
    virtual void HandleLocalPositionSet() {}
    virtual void HandleParentChanged() {}
    void PlaceLocally(const Vec3& position);

private:
    friend class World;

    void Invalidate();
    void Refresh() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_{1.0f};
    mutable Mat4 localToWorld_;
    mutable std::uint32_t worldVersion_ = 0;
    mutable bool isStale_ = true;
};

}  // namespace engine
