/*
 * Measures two costs of physics: frames in which bodies move among many triggers, and the making
 * and destroying of a set of colliders. Both benchmarks place their objects with `OnTrack` and
 * build them with `AddCollider`. The first keeps its objects for the whole run and puts the moving
 * ones back at fixed intervals, while the second makes new ones in each pass.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "support/test_runtime.h"

namespace {

using engine::Ref;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec3;

constexpr int kBullets = 50;
constexpr int kFallingBodies = 100;
constexpr int kFramesPerRound = 90;

/// Five abreast, in rows 2 units apart.
Vec3 OnTrack(int index, float height) {
    // Index 7 falls in row 1 at place 2, which gives x = 4 and z = 2.
    const int row = index / 5;
    return {index % 5 * 2, height, row * 2};
}

template <class Shape>
Ref<SceneObject> AddCollider(const Vec3& position, float scale, bool isTrigger) {
    const Ref<SceneObject> object = SceneObject::Create();
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(Vec3(scale));
    object->AddComponent<Shape>()->SetIsTrigger(isTrigger);
    return object;
}

/// A whole frame with that many resting triggers, bullets that fly through them, and boxes that
/// fall among them and tumble on the ground.
void PhysicsFrame(benchmark::State& state) {
    support::TestRuntime app;
    // For a box of unit size, this scale and centre put the top face at height 0 and stretch it
    // from -50 to 450 along z. The last of 1000 triggers stands at z = 398, still above it.
    AddCollider<engine::BoxCollider>({0, -250, 200}, 500, false);
    for (int i = 0; i < state.range(0); ++i) {
        AddCollider<engine::BoxCollider>(OnTrack(i, 0.5f), 1, true);
    }
    std::vector<Ref<Rigidbody>> bullets;
    std::vector<Ref<Rigidbody>> boxes;
    for (int i = 0; i < kBullets; ++i) {
        bullets.push_back(
            AddCollider<engine::SphereCollider>({}, 0.3f, true)->AddComponent<Rigidbody>());
        bullets.back()->UseGravity = false;
        bullets.back()->Velocity = {0, 0, 60};
    }
    for (int i = 0; i < kFallingBodies; ++i) {
        boxes.push_back(
            AddCollider<engine::BoxCollider>({}, 0.4f, false)->AddComponent<Rigidbody>());
    }

    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The remainder is 0 on the very first pass too, so the bodies, all made at the origin,
        // are spread out before the first step. After that they return every 90 frames.
        if (frame++ % kFramesPerRound == 0) {
            for (int i = 0; i < kBullets; ++i) {
                // A stride of 11 spreads the bullets over the track: the last one, at index 539,
                // starts in row 107 at z = 214.
                bullets[i]->GetTransform().SetPosition(OnTrack(i * 11, 0.5f));
            }
            for (int i = 0; i < kFallingBodies; ++i) {
                boxes[i]->GetTransform().SetPosition(OnTrack(i * 7, 5.0f));
                // The last part differs from box to box, so no two begin a round with the same
                // spin.
                boxes[i]->AngularVelocity = {90, 0, i};
            }
        }
        app.Step();
    }
}
BENCHMARK(PhysicsFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

/// What a scene's colliders add to its loading: made, stepped once and destroyed.
void ColliderLife(benchmark::State& state) {
    support::TestRuntime app;
    for ([[maybe_unused]] auto iteration : state) {
        const Ref<SceneObject> root = SceneObject::Create();
        for (int i = 0; i < state.range(0); ++i) {
            // One in ten is solid: 500 colliders make 50 solid ones and 450 triggers.
            AddCollider<engine::BoxCollider>(OnTrack(i, 0.5f), 1, i % 10 != 0)
                ->GetTransform()
                .SetParent(&root->GetTransform());
        }
        engine::Destroy(root);
        app.Step();
    }
}
BENCHMARK(ColliderLife)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
