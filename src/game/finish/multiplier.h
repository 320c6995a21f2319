#pragma once

#include "engine/scene/transform.h"

namespace engine {
class MeshRenderer;
class Text;
}  // namespace engine

namespace Korvane::Pellora::Core::Finish {

/// A numbered plate on the floor of the bonus area.
class Multiplier : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Multiplier>& type);

    /// The last plate touched in this scene, if any.
    static engine::Ref<Multiplier> LastAchievedMultiplier();

    int MultiplierValue = 2;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    /// How many plates had been touched once this one was.
    int CollectedCountOnFinish = 0;

    int Value() const { return MultiplierValue; }

    /// Flashes the plate if the level was won and it is the last one touched.
    void OnGameOverEvent(bool status);

protected:
    void HandleValidated() override;
    void HandleCreated() override;
    void HandleTriggerEntered(engine::Collider& other) override;
};

}  // namespace Korvane::Pellora::Core::Finish
