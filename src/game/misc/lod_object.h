#pragma once

#include "game/locator/game_component.h"

namespace Korvane::Pellora {

/// Swaps a distant object's cheap stand-in for the real one, once, as the camera comes near.
class LODObject : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<LODObject>& type);

    float DistanceToShow = 0.0f;
    engine::Ref<engine::Transform> NearObject;
    engine::Ref<engine::Transform> FarObject;
    engine::Ref<engine::Transform> Target;

protected:
    void HandleCreated() override;
    void HandleStarted() override;

private:
    void ShowNearObjectIfClose();
    void Show(bool isNear);
};

}  // namespace Korvane::Pellora
