/*
 * Hands its object to KeepAcrossScenes at creation, at start or at both, as two flags choose; with
 * both off, nothing happens until other code calls Execute.
 */
#pragma once

#include "engine/scene/component.h"

namespace Korvane::Engine {

/// Lets its object survive scene loads.
class KorKeepOnSceneLoad : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorKeepOnSceneLoad>& type) {
        type.Field("InvokeOnCreate", &KorKeepOnSceneLoad::InvokeOnCreate)
            .Field("InvokeOnStart", &KorKeepOnSceneLoad::InvokeOnStart);
    }

    // On by default, so the object is already kept before its start handler runs.
    bool InvokeOnCreate = true;
    bool InvokeOnStart = false;

    void Execute() { engine::KeepAcrossScenes(GetSceneObject()); }

protected:
    void HandleCreated() override {
        if (InvokeOnCreate) {
            Execute();
        }
    }
    void HandleStarted() override {
        if (InvokeOnStart) {
            Execute();
        }
    }
};

}  // namespace Korvane::Engine
