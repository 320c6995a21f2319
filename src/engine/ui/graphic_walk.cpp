/*
 * Walks the objects below a root depth first and hands each enabled graphic the state gathered
 * from its ancestors and its own object. `FromParents` collects what lies above the root, then
 * `Walk` adds each object's share and passes the state down by value, so siblings do not affect
 * one another. Parents come before children, which gives the order from bottom to top.
 */
#include "engine/ui/graphic_walk.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_snap.h"

namespace engine {

namespace {

using Visitor = std::function<void(Graphic&, const Inherited&)>;

void Inherit(Inherited& state, const Transform& transform) {
    if (const auto group = transform.GetComponent<CanvasGroup>(); group && group->Enabled()) {
        // Alphas multiply, so 0.5 below 0.5 gives 0.25. Once a group lets the pointer through, no
        // group below it can undo that.
        state.Alpha *= Clamp01(group->Alpha);
        state.BlocksRaycasts = state.BlocksRaycasts && group->BlocksRaycasts;
    }
    if (const auto control = transform.GetComponent<Control>()) {
        // The nearest control replaces the state of any control above it.
        state.IsPressed = control->IsPressed();
        state.IsLocked = !control->Interactable();
    }
    if (transform.GetComponent<ScrollSnap>()) {
        const Rect rect = RectTransform::RectOf(transform);
        const Vec3 min = transform.TransformPoint(Vec3(rect.Min(), 0.0f));
        const Vec3 max = transform.TransformPoint(Vec3(rect.Max(), 0.0f));
        state.Clip = Rect{min.x, min.y, max.x - min.x, max.y - min.y};
    }
}

Inherited FromParents(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    if (!parent) {
        return {};
    }
    // The recursion applies the topmost ancestor first, so that nearer ones can override it.
    Inherited state = FromParents(*parent);
    Inherit(state, *parent);
    return state;
}

void Walk(const Transform& transform, Inherited state, const Visitor& visit) {
    Inherit(state, transform);
    for (const auto& component : transform.GetSceneObject().Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled()) {
            visit(*graphic, state);
        }
    }
    for (const Transform* child : transform.Children()) {
        const auto canvas = child->GetComponent<Canvas>();
        if (child->GetSceneObject().ActiveSelf() &&
            (!canvas || canvas->Space != CanvasSpace::Screen)) {
            Walk(*child, state, visit);
        }
    }
}

}  // namespace

void WalkGraphics(const Transform& root, const Visitor& visit) {
    Walk(root, FromParents(root), visit);
}

}  // namespace engine
