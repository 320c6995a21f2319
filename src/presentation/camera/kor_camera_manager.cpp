/*
 * Keeps a list of the scene's cameras and switches between them by index. At creation it activates
 * the one with the highest priority; later each SetCamera overload turns its argument into an
 * index and passes it to ActivateCamera, which swaps the cameras and remembers the one left.
 * Indices found for a camera, an object or a class are cached, which works because the list never
 * shrinks.
 */
#include "presentation/camera/kor_camera_manager.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/base/errors.h"

namespace Korvane::Engine::Rendering {

using engine::Ref;

void KorCameraManager::HandleCreated() {
    KorSceneSingletonBase::HandleCreated();
    if (Cameras().empty()) {
        return;
    }
    // On equal priorities the first in the list wins. The priorities must be read before
    // ForceActivate, because deactivating a rig camera overwrites the priority it reports.
    const auto highest = std::ranges::max_element(
        cameras_, {}, [](const auto& camera) { return camera->Priority(); });
    // Set here because ForceActivate does not select. The previous index stays -1, so returning to
    // the previous camera does nothing until a first switch.
    selectedCameraIndex_ = static_cast<int>(highest - cameras_.begin());
    ForceActivate(selectedCameraIndex_);
}

const std::vector<Ref<KorCameraBase>>& KorCameraManager::Cameras() {
    if (cameras_.empty()) {
        cameras_ = engine::SceneObject::FindAll<KorCameraBase>();
    }
    return cameras_;
}

Ref<KorCameraBase> KorCameraManager::At(int index) const {
    return index >= 0 && index < std::ssize(cameras_) ? cameras_[index] : nullptr;
}

Ref<IKorShake> KorCameraManager::Shake() const {
    const Ref<KorCameraBase> camera = SelectedActiveCamera();
    // Having no active camera is not an error and gives an empty result; only a camera that lacks
    // IKorShake throws.
    if (camera && !camera.As<IKorShake>()) {
        throw engine::InvalidCastError(
            fmt::format("The camera '{}' cannot shake.", camera->GetSceneObject().Name()));
    }
    return camera.As<IKorShake>();
}

template <class Key>
int KorCameraManager::TryToGetValue(std::unordered_map<Key, int>& cache, Key key,
                                    Ref<KorCameraBase> camera) {
    const auto [entry, isNew] = cache.try_emplace(key);
    if (isNew) {
        // Fills an empty list before the append. Otherwise the new entry would make it non-empty
        // and the scene search would not run.
        Cameras();
        cameras_.push_back(camera);
        // The search takes the first match, so a camera already listed keeps its index: with A and
        // B listed, asking for B gives 1, although B now also stands at 2.
        entry->second = static_cast<int>(std::ranges::find(cameras_, camera) - cameras_.begin());
    }
    return entry->second;
}

void KorCameraManager::SetCamera(Ref<KorCameraBase> camera) {
    if (camera) {
        ActivateCamera(TryToGetValue(objectToCameraCache_, camera.Id(), camera));
    }
}

void KorCameraManager::SetCamera(Ref<engine::SceneObject> cameraObject) {
    const auto camera =
        cameraObject ? cameraObject->GetComponentInChildren<KorCameraBase>() : nullptr;
    if (camera) {
        ActivateCamera(TryToGetValue(objectToCameraCache_, cameraObject.Id(), camera));
    }
}

void KorCameraManager::SetCamera(const engine::TypeInfo& cameraType) {
    const engine::TypeInfo& base = engine::TypeOf<KorCameraBase>();
    // The base class itself is refused too, since only a class derived from it can name a
    // particular camera.
    if (&cameraType == &base || !cameraType.IsA(base)) {
        throw engine::ArgumentError(
            fmt::format("{0} not inherits from KorCameraBase", cameraType.FullName));
    }
    const auto found = std::ranges::find_if(
        Cameras(), [&](const auto& camera) { return camera && &camera->GetType() == &cameraType; });
    if (found != cameras_.end()) {
        ActivateCamera(TryToGetValue(typeToCameraCache_, &cameraType, *found));
    }
}

void KorCameraManager::ActivateCamera(int index) {
    Cameras();
    const Ref<KorCameraBase> next = At(index);
    // Checked before anything is deactivated, so an index out of range or a camera that is gone
    // leaves the active one alone.
    if (!next) {
        return;
    }
    if (const Ref<KorCameraBase> current = ActiveCamera()) {
        current->Deactivate();
    }
    // Going from 0 to 2 leaves 2 selected and 0 as previous, so returning twice ends at 2 again.
    // Deactivating comes before activating, so choosing the active camera again leaves it active.
    previousCameraIndex_ = std::exchange(selectedCameraIndex_, index);
    next->Activate();
}

void KorCameraManager::ForceActivate(int index) {
    Foreach(&KorCameraBase::Deactivate);
    At(index)->Activate();
}

void KorCameraManager::Foreach(const std::function<void(KorCameraBase&)>& action) {
    // Walks a copy, because the action may switch cameras and so make the list grow during the
    // loop.
    for (const Ref<KorCameraBase>& camera : std::vector(Cameras())) {
        if (!camera || !action) {
            return;
        }
        action(*camera);
    }
}

}  // namespace Korvane::Engine::Rendering
