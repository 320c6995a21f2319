/*
 * Turns a flag read every frame into an OnFail message: HandleFrame feeds IsDead, and the
 * subscription made in RegisterEventHandlers publishes.
 */
#include "game/misc/test.h"

#include "game/locator/tav_core_events.h"

namespace Korvane::Pellora {

void Test::Describe(engine::TypeBuilder<Test>& type) {
    type.Field("SettingValue", &Test::SettingValue).Field("ReferenceValue", &Test::ReferenceValue);
}

void Test::RegisterEventHandlers() {
    IsDead
        .Subscribe([](bool isDead) {
            // A value of false must not fail the level, so it passes without a message.
            if (isDead) {
                KorMessageBus::Publish<TavLevelEvents::OnFail>();
            }
        })
        .AddTo(Disposables());
}

void Test::HandleFrame() {
    if (SettingValue) {
        IsDead.SetValue(true);
    }
}

}  // namespace Korvane::Pellora
