#pragma once

#include "engine/camera/virtual_camera.h"

namespace engine {

/// Shakes the virtual camera of its object, smoothly and differently on each axis.
class CameraNoise : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    /// At 1 the view moves by up to a tenth of a unit and turns by up to a degree on each axis.
    float AmplitudeGain = 0.0f;
    /// At 1 it swings about five times a second.
    float FrequencyGain = 0.0f;

    void Shake(CameraPose& pose) const;

private:
    void HandleFrame() override;

    /// Summed up frame by frame, so that a change of frequency does not make the view jump.
    double phase_ = 0.0;
};

}  // namespace engine
