#pragma once

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/render/enrolled.h"

namespace engine {

/// The colours of the sky, which are also those of the fog.
struct SkyGradient {
    Color Top{0.36f, 0.68f, 1.0f};
    Color Horizon{0.84f, 0.94f, 1.0f};
    Color Bottom{0.62f, 0.82f, 1.0f};
    /// The angle from the horizon at which `Top` and `Bottom` are reached.
    float Spread = 25.0f;
};

class SkyMaterial : public Asset, public SkyGradient {
public:
    static void Describe(TypeBuilder<SkyMaterial>& type);
};

/// The air of a scene, and the light that does not come from the sun.
struct Atmosphere {
    /// Between these distances from the camera things fade into the sky. The fog ends at the
    /// camera's far plane at the latest.
    float FogStart = 50.0f;
    float FogEnd = 90.0f;
    /// The light from above, which is also the tint of shadows, and the light from below.
    Color SkyLight{0.68f, 0.71f, 0.84f};
    Color GroundLight{0.62f, 0.56f, 0.6f};
};

/// Gives a scene its sky and atmosphere.
class Environment : public Enrolled<Environment>, public Atmosphere {
public:
    static void Describe(TypeBuilder<Environment>& type);

    /// The one in force. A scene that has none is given one.
    static Environment& Current();

    Ref<SkyMaterial> Sky;
};

}  // namespace engine
