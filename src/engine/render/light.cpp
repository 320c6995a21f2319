/*
 * Registers the members of a light by name; a new member needs its own line here.
 */
#include "engine/render/light.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("Kind", &Light::Kind)
        .Field("Color", &Light::Color)
        .Field("Intensity", &Light::Intensity)
        .Field("Range", &Light::Range)
        .Field("ShadowDistance", &Light::ShadowDistance);
}

}  // namespace engine
