#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Korvane::Engine::Presentation::View::Menu::Game::Settings {

/// A switch of the settings menu. Its state is nothing but the picture on its button.
class KorGameSettingsMenuItemButtonView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<KorGameSettingsMenuItemButtonView>& type) {
        type.Field("Button", &KorGameSettingsMenuItemButtonView::Button)
            .Field("IsOnSprite", &KorGameSettingsMenuItemButtonView::IsOnSprite)
            .Field("IsOffSprite", &KorGameSettingsMenuItemButtonView::IsOffSprite);
    }

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Sprite> IsOnSprite;
    engine::Ref<engine::Sprite> IsOffSprite;

    bool IsOn() const { return Button->GetImage()->Sprite == IsOnSprite; }
    void SetIsOn(bool isOn) const { Button->GetImage()->Sprite = isOn ? IsOnSprite : IsOffSprite; }
};

}  // namespace Korvane::Engine::Presentation::View::Menu::Game::Settings
