/*
 * Builds a small, predictable version of the game for tests and offers the moves they need: open a
 * level, put an object on the road, shoot it or run into it, and inspect the object pool. The
 * constructor replaces the level and balance assets first, and Open then starts or reloads the
 * game on top of them. The other methods need a game that Open has brought up.
 */
#include "arena.h"

#include <unordered_set>

#include <fmt/core.h>

#include "app/register_types.h"
#include "engine/physics/collider.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/finish/finish.h"

namespace Korvane::Pellora {

using engine::Ref;
using engine::SceneObject;
using engine::Vec3;

Arena::Arena() : runtime(RegisterAllTypes) {
    const auto levels = engine::Runtime::ShippedAssets() / "Levels";
    // Every shipped level is replaced under its own name by one that holds just a finish point.
    // The set of names stays that of the game, while the contents do not depend on level design.
    // Doubled braces are literal ones for fmt.
    for (const auto& file : std::filesystem::directory_iterator(levels)) {
        runtime.WriteAsset(
            "Levels/" + file.path().stem().string(),
            fmt::format(R"({{"Children": [{{"Tag": "FinishPoint", "Position": [0, 0, {}]}}]}})",
                        kFinishZ));
        ++templateCount;
    }
    runtime.WriteAsset("Data/SO_Player", fmt::format(R"({{"Type": "SO_Player", "PlayerData": {{
        "ClampPosition": [{}, 0], "ForwardSpeed": {}, "AttackDelay": {},
        "DamageUpgradeMultiplier": 0.5,
        "FireRateGateIncreaseMultiplier": 0.01, "RangeGateIncreaseMultiplier": 0.1}}}})",
                                                     kHalfWidth, kRunSpeed, kFireDelay));
    runtime.WriteAsset("Data/SO_Bullet", fmt::format(R"({{"Type": "SO_Bullet",
        "BulletDatas": {{"Level1": {{"AutoDestroyTime": {}, "MoveSpeed": {}}}}}}})",
                                                     kRange, kBulletSpeed));
}

void Arena::Open(const Save& save) {
    // The values are stored before the game boots or reloads, so that it starts from them. Keys
    // that are not in the map keep what an earlier Open left there.
    for (const auto& [key, value] : save) {
        engine::Preferences::SetInt(key, value);
    }
    const Ref<Singleton> earlier = Singleton::Instance();
    if (earlier) {
        CurrentLevel().LoadScene();
    } else {
        runtime.Runtime().Boot();
    }
    // After a reload the old instance must be gone first, or the wait would end at once on the
    // state from before. A failed assertion returns from this method only, not from the test that
    // called it.
    ASSERT_TRUE(runtime.StepUntil([&] {
        return !earlier && Singleton::Instance() && CurrentLevel().ActiveLevelIndex() > 0;
    }));
    runtime.Step(5);
}

void Arena::AwaitBonusArea() {
    runtime.Advance(2.4f);
    ASSERT_TRUE(The<Core::Finish::Finish>().IsBuilt());
}

SceneObject& Arena::Put(std::string_view path, std::string_view component,
                        std::string_view fields) {
    // The fields are pasted into the component's JSON object and override those of the prefab.
    const Ref<SceneObject> object = runtime.Spawn(fmt::format(
        R"({{"Template": "Prefabs/{}", "Position": [0, 0, {}], "Components": {{"{}": {{{}}}}}}})",
        path, kTargetZ, component, fields));
    runtime.Step();
    return *object;
}

Ref<Arena::Bullet> Arena::Shoot(const engine::Component& target, float damage) {
    const engine::Bounds bounds = target.GetComponent<engine::Collider>()->WorldBounds();
    // Starts one unit in front of the target's near face, level with its centre, so that the shot
    // meets it from the running side.
    const Vec3 from(bounds.Center().x, bounds.Center().y, bounds.Min.z - 1.0f);
    const Ref<Bullet> bullet = Singleton::Instance()->PoolManager()->GetBulletObject({from});
    bullet->Damage = damage;
    bullet->Shoot(engine::kNoRotation);
    runtime.Step(5);
    return bullet;
}

void Arena::RunInto(const engine::Component& target) {
    // Height is dropped: a target at (2, 1.5, 30) puts the character at (2, 0, 30).
    MoveCharacterTo(target.GetTransform().Position() * Vec3(1, 0, 1));
}

void Arena::MoveCharacterTo(const Vec3& position) {
    Character().SetPosition(position);
    runtime.Step();
}

// Checks that whatever was borrowed has come back, once and to its own pool. The queued objects
// must also be exactly as many as the children of the pool's transform, so none is left there
// outside a queue.
void Arena::ExpectPoolIsWhole() {
    std::size_t queued = 0;
    std::unordered_set<engine::ObjectId> seen;
    for (const Misc::ObjectPool::Pool& pool : Pool().pools) {
        SCOPED_TRACE(pool.objectTemplate->AssetPath());
        // Cast before subtracting, since an unsigned difference would wrap round when objects are
        // missing. A pool may exceed its initial size only by whole growth steps.
        const int extra = static_cast<int>(pool.pooledObjects.size()) - pool.poolSize;
        EXPECT_TRUE(extra >= 0 && extra % Misc::ObjectPool::kGrowth == 0) << extra;
        for (const Ref<SceneObject>& object : pool.pooledObjects) {
            EXPECT_TRUE(seen.insert(object.Id()).second) << "queued twice";
            EXPECT_FALSE(object->ActiveSelf());
            EXPECT_EQ(object->Name(), pool.objectTemplate->Root().Name());
        }
        queued += pool.pooledObjects.size();
    }
    EXPECT_EQ(Pool().GetTransform().Children().size(), queued);
}

// Counts from the initial size: with 10 in the pool and 7 queued, 3 are in use. Once the pool has
// grown, the result is too low by that growth.
int Arena::InUse(Misc::PoolManager::ObjectType type) {
    const Misc::ObjectPool::Pool& pool = Pool().pools.at(type);
    return pool.poolSize - static_cast<int>(pool.pooledObjects.size());
}

const std::string& Arena::TextAt(const engine::Component& label, std::string_view path) {
    return label.GetTransform().Find(path)->GetComponent<engine::Text>()->GetText();
}

bool Arena::IsShown(const engine::Component& component) {
    // An object under a hidden parent counts as hidden, even if it is active itself.
    return component.GetSceneObject().ActiveInHierarchy();
}

engine::Transform& Arena::Character() {
    // Looked up on each call, because Open can load the scene again and replace the character.
    return SceneObject::FindWithTag("Player")->GetTransform();
}

Core::Collectible::CollectibleHandler& Arena::Beads() {
    return *Character().GetComponent<Core::Collectible::CollectibleHandler>();
}

}  // namespace Korvane::Pellora
