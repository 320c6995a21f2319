/*
 * Handles a coin that the player touches: it shrinks away and sets off a pop-up, an effect, a
 * sound and a vibration. Bonus coins also form a running count, for which the last one is
 * remembered during the launch.
 */
#include "game/economy/collectible_money.h"

#include "engine/base/launch.h"
#include "engine/physics/collider.h"
#include "game/economy/money_pop_up_handler.h"
#include "game/effects/vfx_manager.h"
#include "game/level/level_manager.h"
#include "game/locator/singleton.h"
#include "game/misc/feedback.h"

namespace Korvane::Pellora::Core::Money {

namespace {

// A type of its own gives PerLaunch a slot apart from any other Ref<CollectibleMoney>.
struct LastBonusCoin : engine::Ref<CollectibleMoney> {};

}  // namespace

void CollectibleMoney::Describe(engine::TypeBuilder<CollectibleMoney>& type) {
    type.Field("IsBonusMoney", &CollectibleMoney::IsBonusMoney);
}

engine::Ref<CollectibleMoney> CollectibleMoney::LastCollectedMoney() {
    return engine::PerLaunch<LastBonusCoin>();
}

void CollectibleMoney::HandleStarted() {
    Value = 1;
}

void CollectibleMoney::HandleTriggerEntered(engine::Collider& other) {
    if (!other.GetSceneObject().HasTag("Player")) {
        return;
    }
    Collect();
    if (IsBonusMoney) {
        // Read before the slot is overwritten below. Each bonus coin stores its own rank: the
        // first gets 1, the next 2. If the last one is gone, counting restarts at 1.
        const auto last = LastCollectedMoney();
        CollectedBonusMoneyCount = last ? last->CollectedBonusMoneyCount + 1 : 1;
        engine::PerLaunch<LastBonusCoin>() = {this};
    }
}

void CollectibleMoney::Collect() {
    // Comes first, so that further contacts do not collect the coin again while it shrinks.
    GetComponent<engine::Collider>()->SetEnabled(false);
    Feedback::ShrinkAway(GetTransform(), 0.5f);

    const Singleton& managers = *Singleton::Instance();
    // The level is looked up now but tested when the callback runs.
    managers.MoneyPopUpHandler->ShowMoneyPopUpFrom(GetTransform(),
                                                   [level = managers.LevelManager()] {
                                                       if (level) {
                                                           level->AddMoney(0);
                                                       }
                                                   });
    managers.VfxManager()->CreateCoinCollectVfx(GetTransform().Position());
    Feedback::Play(&Misc::SoundManager::PlayCoinCollectSound, *this);
    Feedback::Vibrate();
}

}  // namespace Korvane::Pellora::Core::Money
