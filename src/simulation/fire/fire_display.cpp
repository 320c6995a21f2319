#include "simulation/fire/fire_display.h"

#include <algorithm>
#include <ranges>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/log/log.h"

namespace Korvane::Engine::Systems::FireSystem {

namespace {

using engine::Ref;
using engine::Vec3;
using Model::KorGridInfo;

constexpr std::string_view kBurnAmount = "_BurnAmount";
constexpr float kOpaqueModesBelow = 0.1f;
/// The sound grows by 1 in volume and in pitch for this many burning cells, up to its limits.
constexpr float kCellsPerLoudness = 500.0f;

/// The `T` of a new instance of a template.
template <class T>
Ref<T> Spawn(std::string_view path, std::string_view errorIfMissing) {
    const auto source = engine::Assets::Load<engine::Template>(path);
    const Ref<T> component = source ? source->Instantiate()->GetComponent<T>() : nullptr;
    if (!component) {
        engine::Log::Error(errorIfMissing);
    }
    return component;
}

void TakeLook(engine::Material& burn, const engine::Material& original) {
    for (const std::string_view texture : {"_MainTex", "_BumpMap"}) {
        if (original.HasProperty(texture)) {
            burn.SetTexture(texture, original.GetTexture(texture));
            burn.SetTextureScale(texture, original.GetTextureScale(texture));
        }
    }
    burn.SetColor("_Color", original.Color);
}

auto FlamingCells(const KorGridInfo& grid) {
    return grid.FlammableIndexes |
           std::views::filter([&grid](int cell) { return grid.HitPoint[cell] <= 0.0f; });
}

void EmitIfPresent(const Ref<engine::ParticleSystem>& system, const Vec3& position) {
    if (system) {
        system->Emit(position);
    }
}

}  // namespace

void FireDisplay::MakeSound() {
    fireAudioSource_ = Spawn<engine::AudioSource>(
        "FireSystem/Prefabs/FireAudio",
        "The template 'FireSystem/Prefabs/FireAudio' is missing, so the fire is silent.");
}

void FireDisplay::MakeBurnMaterials(const std::vector<Ref<engine::MeshFilter>>& meshes) {
    meshRenderers_.clear();
    for (const auto& mesh : meshes) {
        meshRenderers_.push_back(mesh->GetComponent<engine::MeshRenderer>());
    }
    const auto pattern = engine::Assets::Load<engine::Material>("FireSystem/Materials/Burn");
    if (!pattern) {
        engine::Log::Error(
            "The material 'FireSystem/Materials/Burn' is missing, so nothing chars.");
        return;
    }
    for (const auto& renderer : meshRenderers_) {
        const std::shared_ptr<engine::Material> burn = pattern->Copy();
        auto materials = renderer->SharedMaterials();
        for (auto& slot : materials) {
            if (slot && slot->HasProperty("_Mode") && slot->GetFloat("_Mode") < kOpaqueModesBelow) {
                TakeLook(*burn, *slot);
                slot = burn.get();
            }
        }
        renderer->SetSharedMaterials(materials);
    }
}

void FireDisplay::MakeParticles(engine::Transform& parent, Ref<engine::Light> light) {
    fireEffect_ = Spawn<engine::ParticleSystem>("FireSystem/Prefabs/FireEffect",
                                                "Could not found fire effect prefab ");
    if (!fireEffect_) {
        return;
    }
    fireEffect_->GetTransform().SetParent(&parent);
    fireEffect_->Lights = {
        .Enabled = true, .Light = light, .MaxLights = 150, .Ratio = 1, .IntensityMultiplier = 0.5f};

    for (const engine::Transform* child : fireEffect_->GetTransform().Children()) {
        psSmoke_ = child->GetComponent<engine::ParticleSystem>();
        if (!psSmoke_) {
            break;
        }
    }
    smokeEffect_ = Spawn<engine::ParticleSystem>("FireSystem/Prefabs/SmokeEffect",
                                                 "Could not found smoke effect prefab ");
}

void FireDisplay::ShowFlames(const KorGridInfo& grid, const Vec3& origin) const {
    for (const int cell : FlamingCells(grid)) {
        EmitIfPresent(fireEffect_, grid.GetCachedRandomPositionAt(cell) + origin);
    }
}

void FireDisplay::ShowCharring(const KorGridInfo& grid) const {
    for (const int mesh : std::views::keys(grid.MeshToNodeMapping)) {
        const auto& renderer = meshRenderers_.at(mesh);
        if (!renderer) {
            continue;
        }
        for (const auto& material : renderer->SharedMaterials()) {
            if (material && material->HasProperty(kBurnAmount)) {
                material->SetFloat(kBurnAmount, grid.MeshBurnAmount[mesh]);
            }
        }
    }
}

void FireDisplay::ShowSmoke(KorGridInfo& grid, const Vec3& origin) const {
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        const bool hasVented = grid.BorderEmit[cell];
        if (hasVented || grid.Smoke[cell] > KorGridInfo::SmokeEmitTreshold) {
            const Vec3 position = grid.GetCachedRandomPositionAt(cell) + origin;
            if (hasVented) {
                EmitIfPresent(smokeEffect_, position);
                grid.BorderEmit[cell] = false;
            }
            EmitIfPresent(psSmoke_, position);
        }
    }
}

void FireDisplay::PlaySound() const {
    if (fireAudioSource_) {
        fireAudioSource_->Play();
    }
}

void FireDisplay::UpdateSound(const KorGridInfo& grid, const Vec3& origin) const {
    if (!fireAudioSource_) {
        return;
    }
    float count = 0.0f;
    Vec3 sum{0.0f};
    for (const int cell : FlamingCells(grid)) {
        ++count;
        sum += grid.GetCachedPositionAt(cell);
    }
    if (count == 0.0f) {
        fireAudioSource_->Stop();
        return;
    }
    fireAudioSource_->GetTransform().SetPosition(origin + sum / count);
    fireAudioSource_->Volume = 0.5f + std::min(count / kCellsPerLoudness, 0.5f);
    fireAudioSource_->Pitch = 0.9f + std::min(count / kCellsPerLoudness, 0.3f);
}

void FireDisplay::End() const {
    if (fireEffect_) {
        engine::Destroy(&fireEffect_->GetSceneObject());
    }
    if (fireAudioSource_) {
        fireAudioSource_->Stop();
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem
