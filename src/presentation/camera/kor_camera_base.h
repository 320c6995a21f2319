#pragma once

#include "core/contracts/kor_contracts.h"
#include "engine/scene/component.h"

namespace Korvane::Engine::Rendering {

class IKorCamera : public virtual IKorActivate {
public:
    /// The camera with the highest is the one that a scene opens with.
    virtual int Priority() const = 0;
};

class IKorShake {
public:
    virtual ~IKorShake() = default;

    /// For `duration` seconds of game time, in place of any timed shake under way.
    virtual void Shake(float amplitude, float frequency, float duration) = 0;

    // Neither ends a timed shake, which still stops the shaking when its time is up.
    virtual void StartShake(float amplitude, float frequency) = 0;
    virtual void StopShake() = 0;
};

/// A view that the camera manager can switch to.
class KorCameraBase : public engine::Component, public IKorCamera {
public:
    static void Describe(engine::TypeBuilder<KorCameraBase>& type) {
        type.Base<IKorCamera>()
            .Field("IsActive", &KorCameraBase::isActive_)
            .Field("Priority", &KorCameraBase::priority_)
            .Field("HighPriority", &KorCameraBase::highPriority_)
            .Field("LowPriority", &KorCameraBase::lowPriority_);
    }

    bool IsActive() const override { return isActive_; }
    virtual void SetIsActive(bool isActive) { isActive_ = isActive; }
    void Activate() override { SetIsActive(true); }
    void Deactivate() override { SetIsActive(false); }

    int Priority() const override { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    /// What the rig is told of an active camera, and of an inactive one.
    int HighPriority() const { return highPriority_; }
    int LowPriority() const { return lowPriority_; }

protected:
    KorCameraBase() = default;

private:
    bool isActive_ = false;
    int priority_ = 1;
    int highPriority_ = 1;
    int lowPriority_ = 0;
};

}  // namespace Korvane::Engine::Rendering
