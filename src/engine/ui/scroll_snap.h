#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_events.h"

namespace engine {

/// A row of panels, the children of its object, that is dragged sideways and comes to rest with
/// one of them at the object's position. They show only inside its rectangle.
class ScrollSnap : public Component, public DragHandler {
public:
    static void Describe(TypeBuilder<ScrollSnap>& type);

    /// From the middle of one panel to the middle of the next.
    float Spacing = 300.0f;

    const std::vector<Transform*>& Panels() const { return GetTransform().Children(); }

    /// Makes an instance of `panel` the last panel, and returns it.
    Ref<SceneObject> AddToBack(const Template& panel);

    /// The index of the panel that is nearest to the middle now; 0 when there is none.
    int CenteredPanel() const;

    /// Glides to a panel, or to the nearest one that there is.
    void GoToPanel(int index);

    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;

protected:
    void HandleValidated() override;

private:
    void HandleFrame() override;
    void PlacePanels() const;
    int NearestPanel(float scroll) const;

    /// In panels: at 2 the third is in the middle.
    float scroll_ = 0.0f;
    /// Of the drag, in panels a frame.
    float speed_ = 0.0f;
    int target_ = 0;
    bool isDragged_ = false;
};

}  // namespace engine
