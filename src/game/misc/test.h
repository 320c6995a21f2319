#pragma once

#include "engine/reactive/observable_value.h"
#include "game/locator/game_component.h"

namespace Korvane::Pellora {

/// A debugging aid: setting `SettingValue` fails the level, once.
class Test : public GameComponent {
public:
    static void Describe(engine::TypeBuilder<Test>& type);

    bool SettingValue = false;
    float ReferenceValue = 0.0f;
    engine::ObservableValue<bool> IsDead;

protected:
    void RegisterEventHandlers() override;

private:
    void HandleFrame() override;
};

}  // namespace Korvane::Pellora
