/*
 * Destroys the referenced reporter object and then the scene object that this component sits on.
 * Two described fields choose whether that happens on creation or on start, and by default it is
 * on start.
 */
#pragma once

#include "engine/scene/component.h"

namespace Korvane::LogViewer {

/// Takes the in-game log viewer out of a scene, and itself with it.
class KorLogViewerInvoker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorLogViewerInvoker>& type) {
        type.Field("invokeOnCreate", &KorLogViewerInvoker::invokeOnCreate_)
            .Field("invokeOnStart", &KorLogViewerInvoker::invokeOnStart_)
            .Field("reporter", &KorLogViewerInvoker::reporter_);
    }

    void Execute() {
        engine::Destroy(reporter_);
        // This takes the whole scene object, so other components on it go too.
        engine::Destroy(&GetSceneObject());
    }

protected:
    void HandleCreated() override {
        if (invokeOnCreate_) {
            Execute();
        }
    }
    void HandleStarted() override {
        if (invokeOnStart_) {
            Execute();
        }
    }

private:
    bool invokeOnCreate_ = false;
    bool invokeOnStart_ = true;
    engine::Ref<engine::SceneObject> reporter_;
};

}  // namespace Korvane::LogViewer
