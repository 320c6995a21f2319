/*
 * Shows the far object first, then compares the distance to the main camera at intervals until it
 * is small enough for the swap.
 */
#include "game/misc/lod_object.h"

#include "engine/async/timers.h"
#include "engine/render/camera.h"

namespace Korvane::Pellora {

void LODObject::Describe(engine::TypeBuilder<LODObject>& type) {
    type.Field("DistanceToShow", &LODObject::DistanceToShow)
        .Field("NearObject", &LODObject::NearObject)
        .Field("FarObject", &LODObject::FarObject);
}

void LODObject::HandleCreated() {
    Show(false);
}

void LODObject::HandleStarted() {
    // The base call registers the event handlers, which this override would otherwise skip.
    GameComponent::HandleStarted();
    // Not when created: in a scene's first frame the camera may come after this object.
    Target = &engine::Camera::Main()->GetTransform();
    engine::Interval(0.3f, [this] { ShowNearObjectIfClose(); }).AddTo(Disposables());
}

void LODObject::ShowNearObjectIfClose() {
    if (glm::distance(GetTransform().Position(), Target->Position()) <= DistanceToShow) {
        Show(true);
        // Ends the interval from within its own callback, so the swap is never undone. Other
        // subscriptions of this component would end here too.
        Disposables().Clear();
    }
}

void LODObject::Show(bool isNear) {
    FarObject->GetSceneObject().SetActive(!isNear);
    NearObject->GetSceneObject().SetActive(isNear);
}

}  // namespace Korvane::Pellora
