/*
 * Keeps an on/off state and shows it through an optional mark, which is updated before the change
 * is emitted.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/transform.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Control>()
        .Field("IsOn", &Toggle::isOn_)
        .Field("OnMark", &Toggle::OnMark)
        .Field("Group", &Toggle::Group);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == isOn_) {
        return;
    }
    // isOn_ is still false here, so if the search reaches this toggle, the call on it returns at
    // once. The others go off, and emit, before this one goes on.
    if (isOn && Group) {
        for (const auto& other : Group->GetComponentsInChildren<Toggle>(Search::IncludeInactive)) {
            if (other->Group == Group) {
                other->SetIsOn(false);
            }
        }
    }
    isOn_ = isOn;
    ShowState();
    changed_.Emit(isOn);
}

void Toggle::HandleCreated() {
    Control::HandleCreated();
    ShowState();
}

void Toggle::HandleClicked() {
    SetIsOn(Group || !isOn_);
}

void Toggle::ShowState() const {
    if (OnMark) {
        OnMark->SetActive(isOn_);
    }
}

}  // namespace engine
