#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "core/singleton/kor_scene_singleton_base.h"
#include "presentation/camera/kor_camera_base.h"

namespace Korvane::Engine::Rendering {

/// Keeps one of a scene's cameras active, at first the one with the highest priority, and
/// remembers the one before. Asking for a camera that is not there changes nothing.
class KorCameraManager : public DesignPatterns::Singleton::KorSceneSingletonBase<KorCameraManager> {
public:
    /// Filled from the scenes whenever it is empty. It only grows, so indices stay good.
    const std::vector<engine::Ref<KorCameraBase>>& Cameras();

    engine::Ref<KorCameraBase> ActiveCamera() const { return At(selectedCameraIndex_); }
    engine::Ref<KorCameraBase> SelectedActiveCamera() const { return ActiveCamera(); }

    /// The active camera, if any. Throws `InvalidCastError` when it cannot shake.
    engine::Ref<IKorShake> Shake() const;

    void SetCamera(int index) { ActivateCamera(index); }
    void SetCamera(engine::Ref<KorCameraBase> camera);
    /// The first camera on the object or its active children.
    void SetCamera(engine::Ref<engine::SceneObject> cameraObject);
    /// The first camera of exactly that class. Throws `ArgumentError` if it is no camera class.
    void SetCamera(const engine::TypeInfo& cameraType);
    template <class T>
    void SetCamera() {
        SetCamera(engine::TypeOf<T>());
    }

    void ReturnToPreviousCamera() { ActivateCamera(previousCameraIndex_); }

    /// Deactivates all cameras and activates that one, without selecting it.
    void ForceActivate(int index);

    /// Stops at the first camera that no longer exists.
    void Foreach(const std::function<void(KorCameraBase&)>& action);

protected:
    void HandleCreated() override;

private:
    engine::Ref<KorCameraBase> At(int index) const;
    void ActivateCamera(int index);

    /// The index known for `key`; the first time, `camera` is appended and its index noted.
    template <class Key>
    int TryToGetValue(std::unordered_map<Key, int>& cache, Key key,
                      engine::Ref<KorCameraBase> camera);

    std::vector<engine::Ref<KorCameraBase>> cameras_;
    std::unordered_map<engine::ObjectId, int> objectToCameraCache_;
    std::unordered_map<const engine::TypeInfo*, int> typeToCameraCache_;
    int selectedCameraIndex_ = -1;
    int previousCameraIndex_ = -1;
};

}  // namespace Korvane::Engine::Rendering
