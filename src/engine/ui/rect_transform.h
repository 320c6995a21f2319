#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/transform.h"

namespace engine {

/// The part of its parent's rectangle that a rectangle is tied to: a point, a line or an area, in
/// shares from the bottom left. In data: a name such as "TopLeft", or `[x0, y0, x1, y1]`.
struct Anchors {
    Vec2 Min{0.5f};
    Vec2 Max{0.5f};

    void ReadFrom(const JsonReader& json);
};

inline const Anchors kStretch{Vec2(0.0f), Vec2(1.0f)};

/// A transform that is also a rectangle, laid out within the rectangle of its parent. Any other
/// parent counts as a point. Its position is that of its pivot, and setting one moves the anchored
/// position to match. On a screen canvas, world positions are logical screen pixels.
class RectTransform : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// The transform of a new, active object.
    static Ref<RectTransform> Create(std::string name, Ref<Transform> parent = {});

    /// The rectangle of any transform, in its own space: empty unless it is a `RectTransform`.
    static Rect RectOf(const Transform& transform);

    const Anchors& GetAnchors() const { return anchors_; }
    void SetAnchors(const Anchors& anchors);

    /// The point that the rectangle is placed by and turns about, in shares of its size.
    const Vec2& Pivot() const { return pivot_; }
    void SetPivot(const Vec2& pivot);

    /// From the anchors to the pivot.
    const Vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vec2& position);

    /// What is added to the span of the anchors: the whole size when they are a point.
    const Vec2& Size() const { return size_; }
    void SetSize(const Vec2& size);

    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;

    Vec3 WorldCenter() const;

    /// For a rectangle on a screen canvas.
    bool ContainsScreenPoint(const Vec2& point) const;

protected:
    void HandleLocalPositionSet() override;
    void HandleParentChanged() override;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Place();
    void PlaceWithChildren();

    Anchors anchors_;
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 size_{0.0f};
};

}  // namespace engine
