#pragma once

#include "engine/scene/component.h"
#include "engine/ui/joystick.h"

namespace Korvane::HyperCasual {

/// `field` when it is set; otherwise the first `T` on or below `owner`, which `field` then keeps.
template <class T>
engine::Ref<T> FindOnCharacter(engine::Ref<T>& field, const engine::Component& owner) {
    if (!field) {
        field = owner.GetComponentInChildren<T>();
    }
    return field;
}

/// The same for the first joystick in the loaded scenes.
inline engine::Ref<engine::Joystick> FindJoystick(engine::Ref<engine::Joystick>& field) {
    if (!field) {
        field = engine::SceneObject::FindFirst<engine::Joystick>();
    }
    return field;
}

}  // namespace Korvane::HyperCasual
