/*
 * Lays a rectangle out within that of its parent and keeps the transform's local position in step
 * with it. Most setters store their value and then place this rectangle and those below it, since
 * the children's anchor points depend on it. The resolved size is not stored: `GetRect` works it
 * out at each call, asking the parent only where the anchors span something. A local position set
 * directly goes the other way and rewrites the anchored position.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/alignment.h"

namespace engine {

void Anchors::ReadFrom(const JsonReader& json) {
    if (json.IsList()) {
        const auto corners = ReadAs<Vec4>(json);
        *this = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else if (json.Text() == "Stretch") {
        *this = kStretch;
    } else {
        Min = Max = PointOf(ReadAs<Alignment>(json));
    }
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Property("Anchors", &RectTransform::GetAnchors, &RectTransform::SetAnchors)
        .Property("Pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("Size", &RectTransform::Size, &RectTransform::SetSize)
        .Property("AnchoredPosition", &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition);
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Transform> parent) {
    return SceneObject::Create(std::move(name), parent, TypeOf<RectTransform>())
        ->GetComponent<RectTransform>();
}

Rect RectTransform::RectOf(const Transform& transform) {
    const auto* rect = dynamic_cast<const RectTransform*>(&transform);
    return rect ? rect->GetRect() : Rect{};
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    anchors_ = anchors;
    PlaceWithChildren();
}

void RectTransform::SetPivot(const Vec2& pivot) {
    pivot_ = pivot;
    PlaceWithChildren();
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    // The rectangle in its own space does not depend on this value, so the children keep their
    // local positions and need no new placing.
    anchoredPosition_ = position;
    Place();
}

void RectTransform::SetSize(const Vec2& size) {
    size_ = size;
    PlaceWithChildren();
}

Rect RectTransform::GetRect() const {
    Vec2 size = size_;
    if (anchors_.Min != anchors_.Max) {
        // Anchors from 0 to 1 in a parent 200 wide, with a size of -20, give a width of 180.
        size += (anchors_.Max - anchors_.Min) * ParentRect().Size();
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec3 RectTransform::WorldCenter() const {
    const Rect rect = GetRect();
    return TransformPoint(Vec3(rect.Min() + rect.Size() * 0.5f, 0.0f));
}

bool RectTransform::ContainsScreenPoint(const Vec2& point) const {
    // These two axes hold the turn and scale without the position. A scale of 0 leaves them with
    // no inverse, and such a rectangle contains no point.
    const glm::mat2 axes(LocalToWorld());
    return glm::determinant(axes) != 0.0f &&
           GetRect().Contains(glm::inverse(axes) * (point - Vec2(Position())));
}

void RectTransform::HandleLocalPositionSet() {
    // The inverse of `Place`, so that a later placing arrives at the same position again.
    anchoredPosition_ = Vec2(LocalPosition()) - AnchorPoint();
}

void RectTransform::HandleParentChanged() {
    PlaceWithChildren();
}

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = Parent();
    return parent ? RectOf(*parent) : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // Between anchors that span something, the pivot picks the point: with 0 to 1, a pivot of 0.5
    // gives the parent's middle and 0 its lower edge.
    return parent.Min() + parent.Size() * glm::mix(anchors_.Min, anchors_.Max, pivot_);
}

void RectTransform::Place() {
    PlaceLocally(Vec3(AnchorPoint() + anchoredPosition_, LocalPosition().z));
}

void RectTransform::PlaceWithChildren() {
    Place();
    for (Transform* child : Children()) {
        // Any other child ends the walk, because rectangles below it see an empty parent rectangle
        // that no change here alters.
        if (auto* rect = dynamic_cast<RectTransform*>(child)) {
            rect->PlaceWithChildren();
        }
    }
}

}  // namespace engine
