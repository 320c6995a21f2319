/*
 * Lists the fields of the sky and environment types for the type builder, and finds the
 * environment in force.
 */
#include "engine/render/environment.h"

namespace engine {

void SkyMaterial::Describe(TypeBuilder<SkyMaterial>& type) {
    type.Field("Top", &SkyMaterial::Top)
        .Field("Horizon", &SkyMaterial::Horizon)
        .Field("Bottom", &SkyMaterial::Bottom)
        .Field("Spread", &SkyMaterial::Spread);
}

void Environment::Describe(TypeBuilder<Environment>& type) {
    type.Field("Sky", &Environment::Sky)
        .Field("FogStart", &Environment::FogStart)
        .Field("FogEnd", &Environment::FogEnd)
        .Field("SkyLight", &Environment::SkyLight)
        .Field("GroundLight", &Environment::GroundLight);
}

Environment& Environment::Current() {
    // With several enabled, the last of the roster wins. Disabling one moves the last into its
    // place, so the winner need not be the latest enabled.
    return AllEnabled().empty() ? *SceneObject::Create("Environment")->AddComponent<Environment>()
                                : *AllEnabled().back();
}

}  // namespace engine
