#pragma once

#include <functional>

#include "engine/scene/transform.h"

namespace engine {
class RectTransform;
}

namespace Korvane::Pellora::Misc {
class PoolManager;
}

namespace Korvane::Pellora::Core::Money {

/// Flies coin icons across the screen to the money counter.
class MoneyPopUpHandler : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MoneyPopUpHandler>& type);

    /// `origin` is a point of the screen. `onComplete` is called once, just before the last icon
    /// arrives, and even if the scene has gone by then: it must hold `Ref`s and check them.
    void ShowMoneyPopUp(int count, const engine::Vec3& origin,
                        std::function<void()> onComplete = {});

    /// One icon, from where the main camera shows `source`.
    void ShowMoneyPopUpFrom(const engine::Transform& source, std::function<void()> onComplete);

protected:
    void HandleStarted() override;

private:
    /// Returns the seconds until the icon turns towards the counter.
    float LaunchIcon(const engine::Vec3& origin);

    engine::Ref<engine::RectTransform> moneyUI_;
    engine::Ref<Misc::PoolManager> poolManager_;
};

}  // namespace Korvane::Pellora::Core::Money
