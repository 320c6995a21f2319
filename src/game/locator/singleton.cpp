/*
 * Keeps one locator per launch and fills it with managers found on its object and below. The first
 * to be created claims the shared reference; one that finds it taken destroys itself and looks
 * nothing up. Two more managers come from described fields instead of the search.
 */
#include "game/locator/singleton.h"

#include "engine/base/launch.h"
#include "game/data/data_manager.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/effects/vfx_manager.h"
#include "game/level/level_manager.h"
#include "game/misc/input_manager.h"
#include "game/misc/pool_manager.h"
#include "game/misc/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace Korvane::Pellora::DesignPatterns {

namespace {

struct CurrentLocator : engine::Ref<Singleton> {};

}  // namespace

void Singleton::Describe(engine::TypeBuilder<Singleton>& type) {
    type.Field("InputManager", &Singleton::InputManager)
        .Field("MoneyPopUpHandler", &Singleton::MoneyPopUpHandler);
}

engine::Ref<Singleton> Singleton::Instance() {
    return engine::PerLaunch<CurrentLocator>();
}

void Singleton::HandleCreated() {
    // The reference has to be empty again once the old scene's locator is gone, or the new scene's
    // would destroy itself here.
    if (Instance()) {
        engine::Destroy(this);
        return;
    }
    engine::PerLaunch<CurrentLocator>() = {this};
    dataManager_ = GetComponentInChildren<Data::DataManager>();
    levelManager_ = GetComponentInChildren<Level::LevelManager>();
    poolManager_ = GetComponentInChildren<Misc::PoolManager>();
    soundManager_ = GetComponentInChildren<Misc::SoundManager>();
    uiManager_ = GetComponentInChildren<UI::UIManager>();
    vfxManager_ = GetComponentInChildren<Core::Particle::VfxManager>();
}

}  // namespace Korvane::Pellora::DesignPatterns
