#pragma once

#include "level/level/tav_level_load_service.h"

namespace Korvane::HyperCasual::Level::Events::Listener {

/// Follows a success or a fail with `OnEnd`, and passes the requests for another level to the load
/// service on its own object.
class TavLevelEndEventsListener : public engine::Component, public virtual IKorConstructible {
public:
    static void Describe(engine::TypeBuilder<TavLevelEndEventsListener>& type) {
        type.Base<IKorConstructible>();
    }

    /// Without one, requests do nothing.
    engine::Ref<ITavLevelLoadService> LevelLoadService;

    /// Takes the load service.
    void Construct(const KorDependencies& dependencies) override;

protected:
    void HandleStarted() override;

    virtual void RegisterEventHandlers();
    virtual void HandleOnFailLevelEvent();
    virtual void HandleOnLoadNextLevelEvent();
    virtual void HandleOnRestartLevelEvent();
    virtual void HandleOnSuccessLevelEvent();
};

}  // namespace Korvane::HyperCasual::Level::Events::Listener
