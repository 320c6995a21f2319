/*
 * Gives a bead and its pieces one shared material, so that the fragments match the bead they burst
 * from. Each entry in Fractures needs a MeshRenderer, as its result is used unchecked.
 */
#include "game/obstacles/fractal_bead.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace Korvane::Pellora::Core::Obstacle {

void FractalBead::Describe(engine::TypeBuilder<FractalBead>& type) {
    type.Field("Fractures", &FractalBead::Fractures).Field("MainMesh", &FractalBead::MainMesh);
}

void FractalBead::SetMaterials(const engine::Ref<engine::Material>& material) {
    MainMesh->SetSharedMaterial(material);
    for (const auto& piece : Fractures) {
        piece->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    }
}

}  // namespace Korvane::Pellora::Core::Obstacle
