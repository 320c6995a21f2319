/*
 * Finds the point where a fire starts, either on the nearest collider or at a random vertex of a
 * mesh. Execute does the search and hands its result to SetFireStartPosition, and
 * FireStartPosition reads it from there later. A search that finds nothing logs a message and
 * leaves the stored point alone.
 */
#include "simulation/fire/kor_fire_start_position_setters.h"

#include <array>

#include "engine/base/random.h"
#include "engine/log/log.h"
#include "engine/mesh/mesh_filter.h"
#include "engine/physics/physics.h"

namespace Korvane::Engine::Systems::FireSystem::Initialization {

namespace {

constexpr float kSearchStep = 0.1f;
constexpr int kLastSearchStep = 1000;

}  // namespace

void KorFireStartPositionSetter::Describe(engine::TypeBuilder<KorFireStartPositionSetter>& type) {
    type.Base<IKorFireStartPositionSetter>().Field("fireStartPosition",
                                                   &KorFireStartPositionSetter::fireStartPosition_);
}

void KorNearestColliderFireStartPositionSetter::Execute() {
    const engine::Vec3 position = GetTransform().Position();
    std::array<engine::Ref<engine::Collider>, 1> found;
    // The sphere grows from radius 0 at step 0 to 100 units at step 1000, so the first hit is the
    // nearest collider to within one step of 0.1.
    for (int step = 0; step <= kLastSearchStep; ++step) {
        const float radius = kSearchStep * static_cast<float>(step);
        if (engine::Physics::OverlapSphere(position, radius, found) > 0) {
            SetFireStartPosition(found.front()->ClosestPointOnBounds(position));
            return;
        }
    }
    engine::Log::Warning("There is no collider within 100 units to start the fire on.", this);
}

void KorRandomMeshFilterFireStartPositionSetter::Execute() {
    const auto filter = GetComponentInChildren<engine::MeshFilter>();
    if (!filter || !filter->Mesh || filter->Mesh->Vertices().empty()) {
        engine::Log::Info("Didn't found any MeshFilter to set fire start position.", this);
        return;
    }
    const auto& vertices = filter->Mesh->Vertices();
    const int chosen = engine::Random::Range(0, static_cast<int>(vertices.size()));
    // Vertices are in the mesh's own frame, so the filter's transform takes the chosen one to the
    // world.
    SetFireStartPosition(filter->GetTransform().TransformPoint(vertices[chosen]));
}

}  // namespace Korvane::Engine::Systems::FireSystem::Initialization
