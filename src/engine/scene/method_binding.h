#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A call that data has tied to a component's described method, such as a button's click.
/// In data: `{"Target": "/Managers/Level", "Method": "LevelManager.ClaimMoney"}`.
struct MethodBinding {
    Ref<Component> Target;
    const MethodInfo* Method = nullptr;

    /// Does nothing once the target is gone.
    void Call() const;
};

template <>
struct Codec<MethodBinding> {
    static void Read(MethodBinding& binding, const JsonReader& json);
    static void Copy(MethodBinding& to, const MethodBinding& from, const CopyMap& copies);
};

}  // namespace engine
