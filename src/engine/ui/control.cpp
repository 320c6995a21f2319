/*
 * Decides whether a press or click takes effect on a control, and keeps its locked mark in step. A
 * press counts only if the control can be used at that moment, and a click asks again, so locking
 * it in between stops the click.
 */
#include "engine/ui/control.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void Control::Describe(TypeBuilder<Control>& type) {
    type.Base<PointerHandler>()
        .Field("Interactable", &Control::interactable_)
        .Field("LockedMark", &Control::LockedMark);
}

void Control::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowLock();
}

bool Control::CanBeUsed() const {
    // The climb starts at the control's own object, so a group beside the control counts too. A
    // disabled group locks nothing.
    for (Ref<Transform> at = &GetTransform(); at; at = at->Parent()) {
        const auto group = at->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->Interactable) {
            return false;
        }
    }
    return interactable_ && IsActiveAndEnabled();
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    isPressed_ = CanBeUsed();
}

void Control::OnPointerUp(const PointerEvent& /*event*/) {
    isPressed_ = false;
}

void Control::OnPointerClick(const PointerEvent& /*event*/) {
    if (CanBeUsed()) {
        HandleClicked();
    }
}

void Control::HandleCreated() {
    ShowLock();
}

void Control::HandleDisabled() {
    isPressed_ = false;
}

void Control::ShowLock() const {
    if (LockedMark) {
        LockedMark->SetActive(!interactable_);
    }
}

}  // namespace engine
