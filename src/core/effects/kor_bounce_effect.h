#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Korvane::Engine::Effects {

/// Hops its object up and down while it is enabled. A hop under way always lands.
class KorBounceEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorBounceEffect>& type);

    /// The seconds of one rise and fall.
    float BounceTime = 0.5f;
    float BounceHeight = 1.0f;

    virtual void StartBounce();
    virtual void StopBounce();

protected:
    void HandleEnabled() override { StartBounce(); }
    void HandleDisabled() override { StopBounce(); }

    virtual void WhenBounce();

private:
    engine::Subscription repetition_;
    engine::Tween hop_;
};

}  // namespace Korvane::Engine::Effects
