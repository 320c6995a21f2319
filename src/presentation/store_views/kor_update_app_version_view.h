#pragma once

#include <string>

#include "engine/async/cancellation.h"
#include "presentation/store_views/store_prompt_view.h"
#include "services/store/kor_store_app_version_events.h"

namespace Korvane::Engine::Presentation::View::Web::Api::Store {

/// Offers the store's page when the version check finds a newer version. It has to exist before
/// the check answers, and it is gone five seconds after its creation at the latest.
class KorUpdateAppVersionView : public StorePromptView {
public:
    /// The running application's, unless another has been set. Setting nothing changes nothing.
    std::string ApplicationIdentifier() const { return offer_.ApplicationIdentifier(); }
    void SetApplicationIdentifier(const std::string& identifier) {
        offer_.SetApplicationIdentifier(identifier);
    }

    engine::CancellationToken CancellationToken() const {
        return engine::CancellationToken::OnDestroy(*this);
    }

    virtual void Destroy() { engine::Destroy(&GetSceneObject()); }

protected:
    using VersionEvents = Engine::Web::API::Store::Events::KorStoreAppVersionEvents;

    void HandleCreated() override;
    void RegisterEventHandlers() override;

    void HandleOnCancelButtonClick() override { Destroy(); }
    void HandleOnOkButtonClick() override;
    virtual void HandleOnVersionLatestEvent(const VersionEvents::OnLatest& /*message*/) {
        Destroy();
    }
    virtual void HandleOnVersionUpdateEvent(const VersionEvents::OnUpdate& message);

private:
    Engine::Web::API::Store::Model::KorStoreAppVersionResponse offer_;
};

}  // namespace Korvane::Engine::Presentation::View::Web::Api::Store
