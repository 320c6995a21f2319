#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "game/data/data_manager.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/locator/tav_core_events.h"
#include "game/misc/pool_manager.h"
#include "game/shooting/bullet.h"
#include "game/table/collectible_handler.h"
#include "support/matchers.h"
#include "support/pointer.h"
#include "support/test_runtime.h"

namespace Korvane::Pellora {

/// The shipped game with its levels emptied and with round numbers for tuning, so that a test can
/// put just what it needs on the track.
class Arena : public testing::Test {
protected:
    using Save = std::map<std::string, int>;
    using Bullet = Player::ShootingSystem::Bullet;

    static constexpr float kRunSpeed = 10.0f;
    static constexpr float kHalfWidth = 3.0f;
    static constexpr float kFireDelay = 0.2f;
    static constexpr float kRange = 1.0f;
    static constexpr float kBulletSpeed = 30.0f;
    /// Where `Put` puts things, and where the finish line is.
    static constexpr float kTargetZ = 60.0f;
    static constexpr float kFinishZ = 500.0f;

    Arena();

    /// Stores `save`, then launches the game or reloads its scene, up to the start screen.
    void Open(const Save& save = {});
    void AwaitBonusArea();

    static void Start() { KorMessageBus::Publish<TavLevelEvents::OnStart>(); }
    static void Win() { KorMessageBus::Publish<TavLevelEvents::OnSuccess>(); }

    /// A started instance of a shipped template, with `fields` set on its `T`.
    template <class T>
    engine::Ref<T> Put(std::string_view path, std::string_view fields = "") {
        return Put(path, engine::TypeOf<T>().Name, fields).template GetComponent<T>();
    }

    /// Fires a pooled bullet into `target` from close by, and lets it strike.
    engine::Ref<Bullet> Shoot(const engine::Component& target, float damage);

    /// Sets the character down in `target`, and lets the contact happen.
    void RunInto(const engine::Component& target);
    void MoveCharacterTo(const engine::Vec3& position);

    /// Counts the messages of one class from now on.
    template <class Message>
    const int& Count() {
        auto count = std::make_shared<int>(0);
        KorMessageBus::OnEvent<Message>().Subscribe([count] { ++*count; }).AddTo(subscriptions_);
        return *count;
    }

    /// Every pooled object must be back, once and in its own queue.
    static void ExpectPoolIsWhole();

    /// How many objects of the type are out of the pool, which must not have grown.
    static int InUse(Misc::PoolManager::ObjectType type);

    static const std::string& TextAt(const engine::Component& label, std::string_view path = ".");
    static bool IsShown(const engine::Component& component);

    template <class T>
    static T& The() {
        return *engine::SceneObject::FindFirst<T>(engine::Search::IncludeInactive);
    }
    static Data::DataManager& Progress() { return *Singleton::Instance()->DataManager(); }
    static Level::LevelManager& CurrentLevel() { return *Singleton::Instance()->LevelManager(); }
    static Misc::ObjectPool& Pool() { return *Singleton::Instance()->PoolManager()->objectPool; }
    static engine::Transform& Character();
    static Core::Collectible::CollectibleHandler& Beads();

    support::TestRuntime runtime;
    support::Pointer pointer{runtime};
    /// How many level templates there are.
    int templateCount = 0;

private:
    engine::SceneObject& Put(std::string_view path, std::string_view component,
                             std::string_view fields);

    engine::CompositeDisposable subscriptions_;
};

}  // namespace Korvane::Pellora
