#pragma once

#include "engine/reactive/signal.h"
#include "engine/scene/component.h"

namespace Korvane::Reactive::Triggers {

/// Reports each time it is disabled, and completes its stream when it is destroyed.
class ObservableDisableTrigger : public engine::Component {
public:
    const engine::Subject<>& OnDisableAsObservable() const { return onDisable_; }

protected:
    void HandleDisabled() override { onDisable_.Emit(); }
    void HandleDestroyed() override { RaiseOnCompletedOnDestroy(); }

    void RaiseOnCompletedOnDestroy() { onDisable_.Complete(); }

private:
    engine::Subject<> onDisable_;
};

}  // namespace Korvane::Reactive::Triggers
