#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/kor_app_data_path.h"
#include "engine/reactive/signal.h"
#include "simulation/fire/fire_display.h"
#include "simulation/fire/kor_fire_spreader.h"
#include "simulation/fire/kor_grid_info_json.h"

namespace Korvane::Engine::Systems::FireSystem {

/// Sets the meshes below it on fire, a second after it starts, at the places that its
/// start-position setters give. Their grid is extracted once, and then kept in a file named after
/// the scene.
class KorFireCreator : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorFireCreator>& type);

    /// Null until the grid has been read or extracted.
    std::shared_ptr<const Model::KorGridInfo> Grid() const { return grid_; }

    /// In the frame after the fire starts.
    const engine::Signal<>& OnGridCreated() const { return onGridCreated_; }

    bool IsFireExtinguished() const { return !spreader_ || spreader_->IsFireExtinguished(); }

    /// What the burning cells near a place in the world add up to.
    float GetDamage(const engine::Vec3& position) const;

    engine::Vec3 ConvertWorldToLocalPosition(const engine::Vec3& pos) const;
    void ChangeWindForce(const engine::Vec3& wind) { wind_ = wind; }

    // These do nothing while there is no grid.
    void CoolWorldPosition(const engine::Vec3& p, float hitPoint);
    void StartFireAtWorldPosition(const engine::Vec3& p, int range);
    void StopFire();

protected:
    /// For use before the fire starts.
    void SetGrid(std::shared_ptr<Model::KorGridInfo> grid) { grid_ = std::move(grid); }

    void HandleValidated() override;
    void HandleCreated() override;
    void HandleStarted() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

private:
    using Meshes = std::vector<engine::Ref<engine::MeshFilter>>;

    void StartSimulation();
    Meshes PrepareMeshes() const;
    std::optional<Model::KorGridInfo> ReadStoredGrid(const Serialization::GridLocation& location,
                                                     std::size_t meshCount) const;
    /// Logs a file that cannot be written.
    void KeepGrid(const Serialization::GridLocation& location,
                  const Model::KorGridInfo& grid) const;
    void StartFire(Model::KorGridInfo grid, const engine::Vec3& origin);
    void StartSpread();
    void StartDisplay();
    void ChangeGrid(const KorFireSpreader::GridChange& change);
    engine::Vec3 Origin() const { return GetTransform().Position(); }

    std::shared_ptr<Model::KorGridInfo> grid_;
    Data::Model::KorAppDataPath dataPath_ = Data::Model::KorAppDataPath::Resources;
    engine::Vec3 cellCount_{0.0f};
    float fireSpreadPower_ = 0.4f;
    /// In milliseconds.
    int spreadInterval_ = 1000;
    float coolerStrength_ = 0.15f;
    engine::Ref<engine::Light> fireLight_;

    engine::Vec3 wind_ = engine::kUp * 0.75f;
    std::optional<KorFireSpreader> spreader_;
    FireDisplay display_;
    /// The flames and the smoke, which end for good when the creator is disabled.
    engine::CompositeDisposable visualTimers_;
    engine::Signal<> onGridCreated_;
};

}  // namespace Korvane::Engine::Systems::FireSystem
