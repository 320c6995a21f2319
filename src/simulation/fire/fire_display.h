#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "simulation/fire/kor_grid_info.h"

namespace Korvane::Engine::Systems::FireSystem {

/// What is seen and heard of a burning grid: flames, smoke, charring and the sound. Whatever is
/// missing from "FireSystem/" is logged when it is made, and the rest goes on without it. `origin`
/// is always where the grid's frame lies in the world.
class FireDisplay {
public:
    void MakeSound();
    /// Gives the opaque materials of the meshes the power to char.
    void MakeBurnMaterials(const std::vector<engine::Ref<engine::MeshFilter>>& meshes);
    /// The flames go under `parent`, and shine like `light`.
    void MakeParticles(engine::Transform& parent, engine::Ref<engine::Light> light);

    void ShowFlames(const Model::KorGridInfo& grid, const engine::Vec3& origin) const;
    void ShowCharring(const Model::KorGridInfo& grid) const;
    /// Clears the marks of the cells that have vented.
    void ShowSmoke(Model::KorGridInfo& grid, const engine::Vec3& origin) const;

    void PlaySound() const;
    /// Keeps the sound in the middle of the flames, and stops it when there are none.
    void UpdateSound(const Model::KorGridInfo& grid, const engine::Vec3& origin) const;

    /// Removes the flames and stops the sound. Smoke that has vented drifts on.
    void End() const;

private:
    engine::Ref<engine::AudioSource> fireAudioSource_;
    /// By mesh index.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers_;
    engine::Ref<engine::ParticleSystem> fireEffect_;
    /// The smoke inside the grid.
    engine::Ref<engine::ParticleSystem> psSmoke_;
    /// The smoke that leaves it.
    engine::Ref<engine::ParticleSystem> smokeEffect_;
};

}  // namespace Korvane::Engine::Systems::FireSystem
