#pragma once

#include "engine/scene/component.h"

namespace Korvane::Pellora {

namespace Core::Money {
class MoneyPopUpHandler;
}
namespace Core::Particle {
class VfxManager;
}
namespace Data {
class DataManager;
}
namespace Input {
class InputManager;
}
namespace Level {
class LevelManager;
}
namespace Misc {
class PoolManager;
class SoundManager;
}  // namespace Misc
namespace UI {
class UIManager;
}

namespace DesignPatterns {

/// The way to the game's managers, which it finds on its own object and below. Each load of the
/// level scene brings a new one, so ask `Instance` at the moment of need.
class Singleton : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Singleton>& type);

    static engine::Ref<Singleton> Instance();

    engine::Ref<Input::InputManager> InputManager;
    engine::Ref<Core::Money::MoneyPopUpHandler> MoneyPopUpHandler;

    const engine::Ref<Data::DataManager>& DataManager() const { return dataManager_; }
    const engine::Ref<Level::LevelManager>& LevelManager() const { return levelManager_; }
    const engine::Ref<Misc::PoolManager>& PoolManager() const { return poolManager_; }
    const engine::Ref<Misc::SoundManager>& SoundManager() const { return soundManager_; }
    const engine::Ref<UI::UIManager>& UIManager() const { return uiManager_; }
    const engine::Ref<Core::Particle::VfxManager>& VfxManager() const { return vfxManager_; }

protected:
    void HandleCreated() override;

private:
    engine::Ref<Data::DataManager> dataManager_;
    engine::Ref<Level::LevelManager> levelManager_;
    engine::Ref<Misc::PoolManager> poolManager_;
    engine::Ref<Misc::SoundManager> soundManager_;
    engine::Ref<UI::UIManager> uiManager_;
    engine::Ref<Core::Particle::VfxManager> vfxManager_;
};

}  // namespace DesignPatterns

using DesignPatterns::Singleton;

}  // namespace Korvane::Pellora
