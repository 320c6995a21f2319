#include "engine/ui/scroll_snap.h"

#include <cmath>

#include "engine/base/errors.h"

namespace engine {

namespace {

/// The share of the way to the target that each frame covers.
constexpr float kGlide = 0.18f;
/// A flick carries on as if the finger had kept its speed for so many frames.
constexpr float kFlickFrames = 8.0f;

}  // namespace

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
    type.Base<DragHandler>().Field("Spacing", &ScrollSnap::Spacing);
}

Ref<SceneObject> ScrollSnap::AddToBack(const Template& panel) {
    const Ref<SceneObject> instance = panel.Instantiate(&GetTransform());
    PlacePanels();
    return instance;
}

int ScrollSnap::CenteredPanel() const {
    return NearestPanel(scroll_);
}

void ScrollSnap::GoToPanel(int index) {
    target_ = NearestPanel(static_cast<float>(index));
}

void ScrollSnap::OnDrag(const PointerEvent& event) {
    const float step = -event.Delta.x / (Spacing * GetTransform().WorldScale().x);
    scroll_ += step;
    // The frame of the release often has no movement of its own.
    speed_ = Lerp(speed_, step, 0.5f);
    isDragged_ = true;
}

void ScrollSnap::OnDragEnded(const PointerEvent& /*event*/) {
    target_ = NearestPanel(scroll_ + std::exchange(speed_, 0.0f) * kFlickFrames);
    isDragged_ = false;
}

void ScrollSnap::HandleValidated() {
    if (Spacing <= 0.0f) {
        throw ArgumentError("Spacing must be above 0");
    }
}

void ScrollSnap::HandleFrame() {
    if (!isDragged_) {
        scroll_ = Lerp(scroll_, static_cast<float>(target_), kGlide);
    }
    PlacePanels();
}

void ScrollSnap::PlacePanels() const {
    float place = -scroll_;
    for (Transform* panel : Panels()) {
        panel->SetLocalPosition(Vec3(place * Spacing, 0.0f, 0.0f));
        place += 1.0f;
    }
}

int ScrollSnap::NearestPanel(float scroll) const {
    const int last = std::max(GetTransform().ChildCount() - 1, 0);
    return std::clamp(SaturateToInt(std::round(scroll)), 0, last);
}

}  // namespace engine
