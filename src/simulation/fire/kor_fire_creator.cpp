/*
 * Takes a set of meshes from start-up to a visible, spreading fire. After a short delay it
 * collects the meshes, then reads their grid from storage or has it extracted asynchronously, and
 * both ways meet in StartFire. From there the spreader works on the shared grid at its own
 * interval, while separate timers show that grid as flames, charring, smoke and sound. Cooling,
 * lighting and stopping all pass through ChangeGrid, so that a sweep under way cannot undo them.
 */
#include "simulation/fire/kor_fire_creator.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/messaging/listen.h"
#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/async/timers.h"
#include "engine/base/errors.h"
#include "engine/physics/colliders.h"
#include "simulation/fire/kor_fire_extinguish.h"
#include "simulation/fire/kor_fire_start_position_setters.h"
#include "simulation/fire/kor_mesh_grid_extractor.h"

namespace Korvane::Engine::Systems::FireSystem {

namespace {

using engine::Vec3;
using Model::KorGridInfo;

// In seconds.
constexpr float kStartDelay = 1.0f;
constexpr float kFireEmitInterval = 0.25f;
constexpr float kSmokeEmitInterval = 1.0f;
constexpr float kSoundInterval = 1.0f;

constexpr float kMinDamageDistance = 5.0f;
constexpr int kCoolingRange = 7;

// Whether the renderer is enabled does not matter here, only that it exists and has a material.
bool CanBurn(const engine::MeshFilter& filter) {
    const auto renderer = filter.GetComponent<engine::MeshRenderer>();
    return renderer && renderer->SharedMaterial() && filter.Mesh &&
           !filter.Mesh->Vertices().empty() && !filter.Mesh->Triangles().empty();
}

/// Extraction gives every mesh at least one cell.
bool WasMadeFor(const KorGridInfo& grid, std::size_t meshCount) {
    // Zero meshes must be ruled out before the call, so that equal sizes mean there is a last key
    // to look at. The map is sorted, so that key is the largest: with three meshes, a last key of
    // 3 or more belongs to another set.
    const auto& mapping = grid.MeshToNodeMapping;
    return mapping.size() == meshCount && std::cmp_less(mapping.rbegin()->first, meshCount);
}

// The first pass runs before this returns, so nothing waits out a whole interval before it is
// first shown.
engine::Subscription NowAndEvery(float seconds, const std::function<void()>& pass) {
    pass();
    return engine::Interval(seconds, pass);
}

}  // namespace

void KorFireCreator::Describe(engine::TypeBuilder<KorFireCreator>& type) {
    type.Field("grid", &KorFireCreator::grid_)
        .Field("dataPath", &KorFireCreator::dataPath_)
        .Field("cellCount", &KorFireCreator::cellCount_)
        .Field("fireSpreadPower", &KorFireCreator::fireSpreadPower_)
        .Field("spreadInterval", &KorFireCreator::spreadInterval_)
        .Field("coolerStrength", &KorFireCreator::coolerStrength_)
        .Field("fireLight", &KorFireCreator::fireLight_);
}

void KorFireCreator::HandleValidated() {
    if (grid_) {
        grid_->Validate();
    }
}

void KorFireCreator::HandleCreated() {
    display_.MakeSound();
}

void KorFireCreator::HandleStarted() {
    using Extinguish::Events::KorFireExtinguishHitEvent;
    // A hit of strength 1 cools by 0.15 at the default cooler strength. Hits that come before
    // there is a grid have no effect.
    Listen<KorFireExtinguishHitEvent>(*this, [this](const KorFireExtinguishHitEvent& hit) {
        CoolWorldPosition(hit.Position, hit.Strength * coolerStrength_);
    });
    engine::Timer(kStartDelay, [this] { StartSimulation(); }).AddTo(Lifetime());
}

void KorFireCreator::HandleDisabled() {
    // Only the flames and the smoke stop here. The spread and the sound belong to Lifetime() and
    // are not touched.
    visualTimers_.Clear();
}

void KorFireCreator::HandleDestroyed() {
    visualTimers_.Clear();
    // Stops the spreader's thread and waits for it, giving up any sweep that is under way.
    spreader_.reset();
    display_.End();
    onGridCreated_.Clear();
}

void KorFireCreator::StartSimulation() {
    // A mesh's place in this list is its index in the grid and in the display, so the same list
    // must go to both.
    const Meshes meshes = PrepareMeshes();
    if (meshes.empty()) {
        engine::Log::Error(
            "Fire creator can't find meshRenderers for grid extraction. MeshRenderer component can "
            "be disabled but gameobjects must be active to include mesh for grid extraction.",
            this);
        return;
    }
    display_.MakeBurnMaterials(meshes);
    display_.MakeParticles(GetTransform(), fireLight_);

    const auto location =
        Serialization::Json::FileInfoFor(dataPath_, engine::Scenes::Active().Name);
    if (auto stored = ReadStoredGrid(location, meshes.size())) {
        StartFire(std::move(*stored), Origin());
        return;
    }
    // The origin is taken now, so a move during the extraction does not change the one given to
    // the grid.
    KorMeshGridExtractor(meshes).GenerateGridAsync(
        cellCount_, GetTransform(),
        [self = engine::Ref(this), location, origin = Origin()](KorGridInfo grid) {
            // The creator may be gone by the time the extraction ends, and then the grid is
            // dropped.
            if (self) {
                // Has to come before StartFire, which takes the grid over. The file thus holds the
                // grid as extracted, before anything has burnt.
                self->KeepGrid(location, grid);
                self->StartFire(std::move(grid), origin);
            }
        });
}

KorFireCreator::Meshes KorFireCreator::PrepareMeshes() const {
    Meshes meshes = GetComponentsInChildren<engine::MeshFilter>();
    std::erase_if(meshes, [](const auto& filter) { return !CanBurn(*filter); });
    for (const auto& filter : meshes) {
        // The extinguishing jet finds its target by a raycast, which a mesh without a collider
        // would not stop.
        if (!filter->GetComponent<engine::Collider>()) {
            filter->GetSceneObject().AddComponent<engine::MeshCollider>()->SetSharedMesh(
                filter->Mesh);
        }
    }
    return meshes;
}

std::optional<KorGridInfo> KorFireCreator::ReadStoredGrid(
    const Serialization::GridLocation& location, std::size_t meshCount) const {
    const Serialization::Json::KorGridInfoJsonReader reader(location);
    const std::string path = location->GetFullPath().generic_string();
    try {
        auto grid = dataPath_ == Data::Model::KorAppDataPath::Resources
                        ? reader.Read(engine::Assets::LoadText(path).value_or(""))
                        : reader.Read();
        if (grid && !WasMadeFor(*grid, meshCount)) {
            // Thrown so that a grid for other meshes goes the same way as an unreadable one: it is
            // logged, and the caller extracts again. An empty result is passed on without a log
            // entry.
            throw engine::DataError(path + ": It was made for other meshes.");
        }
        return grid;
    } catch (const engine::Error& flaw) {
        engine::Log::Error(fmt::format("The fire's grid is extracted afresh. {}", flaw.what()),
                           this);
        return std::nullopt;
    }
}

void KorFireCreator::KeepGrid(const Serialization::GridLocation& location,
                              const KorGridInfo& grid) const {
    // Without the file the next run extracts again, which is slow but no reason to keep the fire
    // from burning now.
    try {
        Serialization::Json::KorGridInfoJsonWriter(location).Write(grid);
    } catch (const engine::IoError& flaw) {
        engine::Log::Error(fmt::format("The fire's grid cannot be kept. {}", flaw.what()), this);
    }
}

void KorFireCreator::StartFire(KorGridInfo grid, const Vec3& origin) {
    // Set for stored and extracted grids alike, since a file may come from a run in which the
    // object stood elsewhere.
    grid.ReferencePoint = origin;
    grid.PivotPoint = origin;
    // Built anew from the list, so the two agree whatever the grid brought along.
    grid.FlammableIndexesHashSet =
        Model::CellSet(grid.FlammableIndexes.begin(), grid.FlammableIndexes.end());
    grid_ = std::make_shared<KorGridInfo>(std::move(grid));
    // The spread goes first because its setters light the first cells, and the display draws its
    // first pass at once.
    StartSpread();
    StartDisplay();
}

void KorFireCreator::StartSpread() {
    KorFireSpreader& spreader = spreader_.emplace(grid_);
    spreader.HitDelta = fireSpreadPower_;
    spreader.Start();
    const auto milliseconds = static_cast<float>(spreadInterval_);
    // The spreader is captured by reference, so it has to stay in `spreader_` for as long as this
    // interval can fire. An interval of 1000 gives one tick a second, while Update is handed the
    // milliseconds.
    engine::Interval(milliseconds / 1000.0f, [this, &spreader, milliseconds] {
        spreader.Update(wind_, milliseconds);
    }).AddTo(Lifetime());

    const auto setters = GetComponentsInChildren<Initialization::IKorFireStartPositionSetter>();
    for (const auto& setter : setters) {
        // Execute comes before the position is read, so a setter can work its position out there.
        setter->Execute();
        StartFireAtWorldPosition(setter->FireStartPosition(), 1);
    }
    if (!setters.empty()) {
        display_.PlaySound();
    }
    // A frame later, StartDisplay has run too, so listeners find the fire complete.
    engine::OnNextFrame([this] { onGridCreated_.Emit(); }).AddTo(Lifetime());
}

void KorFireCreator::StartDisplay() {
    const auto showFlames = [this] {
        display_.ShowFlames(*grid_, Origin());
        display_.ShowCharring(*grid_);
    };
    visualTimers_.Add(NowAndEvery(kFireEmitInterval, showFlames));
    visualTimers_.Add(
        NowAndEvery(kSmokeEmitInterval, [this] { display_.ShowSmoke(*grid_, Origin()); }));
    // The sound is kept apart from the visual timers, so that it goes on being updated after
    // HandleDisabled has cleared them.
    Lifetime().Add(NowAndEvery(kSoundInterval, [this] { display_.UpdateSound(*grid_, Origin()); }));
}

float KorFireCreator::GetDamage(const Vec3& position) const {
    if (!grid_) {
        return 0.0f;
    }
    const Vec3 origin = Origin();
    float damage = 0.0f;
    for (const int cell : grid_->FlammableIndexes) {
        const float hitPoints = grid_->HitPoint[cell];
        const float distance = glm::distance(grid_->GetCachedPositionAt(cell) + origin, position);
        if (hitPoints < 0.0f && distance < kMinDamageDistance) {
            // Only hit points below zero do harm, fading in a straight line to nothing at the
            // minimum distance. A cell at -2 that is 1 away adds (5 - 1) * 2 / 5 = 1.6.
            damage -= (kMinDamageDistance - distance) * hitPoints / kMinDamageDistance;
        }
    }
    return damage;
}

// InverseTransformPoint takes out the object's rotation, and the turn by its yaw puts that part
// back. For an unscaled object without a parent, turned only about the up axis, a point 2 along
// the world's x from it comes out as (2, 0, 0) whatever the yaw. GetDamage matches this by adding
// the origin alone to cell positions.
Vec3 KorFireCreator::ConvertWorldToLocalPosition(const Vec3& pos) const {
    const engine::Transform& transform = GetTransform();
    return engine::AngleAxis(transform.LocalEulerAngles().y, engine::kUp) *
           transform.InverseTransformPoint(pos);
}

void KorFireCreator::CoolWorldPosition(const Vec3& p, float hitPoint) {
    // The place is converted once, outside the change, because the spreader may apply the change a
    // second time, when the object may have moved.
    ChangeGrid([local = ConvertWorldToLocalPosition(p), hitPoint](KorGridInfo& grid) {
        grid.CoolWorldPosition(local, hitPoint, kCoolingRange);
    });
}

void KorFireCreator::StartFireAtWorldPosition(const Vec3& p, int range) {
    ChangeGrid([local = ConvertWorldToLocalPosition(p), range](KorGridInfo& grid) {
        grid.FireLocalPosition(local, range);
        grid.IsFireStarted = true;
    });
}

void KorFireCreator::StopFire() {
    // Only the hit points are reset; spent fuel and smoke already in the grid stay as they are.
    ChangeGrid(
        [](KorGridInfo& grid) { std::ranges::fill(grid.HitPoint, KorGridInfo::HitPointTreshold); });
}

void KorFireCreator::ChangeGrid(const KorFireSpreader::GridChange& change) {
    // Once there is a spreader, changes must go through it, or the results of a running sweep
    // would overwrite them. Before that, a grid given by SetGrid is changed directly, and without
    // a grid the change is dropped.
    if (spreader_) {
        spreader_->Change(change);
    } else if (grid_) {
        change(*grid_);
    }
}

}  // namespace Korvane::Engine::Systems::FireSystem
