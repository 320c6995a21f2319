#pragma once

#include "engine/scene/component.h"

namespace Korvane::Engine::Gizmos {

/// Decides when a debug drawer draws: never, always, or only while its object is selected.
class KorGizmosDrawerBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorGizmosDrawerBase>& type) {
        type.Field("isDrawGizmos", &KorGizmosDrawerBase::IsDrawGizmos)
            .Field("isDrawGizmosWhenSelected", &KorGizmosDrawerBase::IsDrawGizmosWhenSelected);
    }

    bool IsDrawGizmos = true;
    bool IsDrawGizmosWhenSelected = true;

protected:
    void HandleDrawGizmos() override {
        if (IsDrawGizmos && !IsDrawGizmosWhenSelected) {
            OnGizmos();
        }
    }

    void HandleDrawGizmosSelected() override {
        if (IsDrawGizmos && IsDrawGizmosWhenSelected) {
            OnGizmos();
        }
    }

    virtual void OnGizmos() = 0;
};

}  // namespace Korvane::Engine::Gizmos
