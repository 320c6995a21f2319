/*
 * Animates coin icons from a point of the screen to the money counter and tells the caller when to
 * update the balance. Each icon comes from the pool, runs its own tween sequence and goes back to
 * the pool when that ends. The caller's callback hangs on a separate timer instead, whose delay is
 * worked out from the length of the last icon's sequence.
 */
#include "game/economy/money_pop_up_handler.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/misc/delay_handler.h"
#include "game/misc/pool_manager.h"

namespace Korvane::Pellora::Core::Money {

namespace Random = engine::Random;
namespace Tweens = engine::Tweens;
using engine::Ease;

namespace {

constexpr float kScatter = 150.0f;
constexpr float kWindUp = 100.0f;
constexpr float kFlightSeconds = 0.3f;
/// How far into the last icon's flight to the counter the caller is told.
constexpr float kCallbackSeconds = 0.2f;
constexpr float kCallbackSecondsWithoutIcons = 1.25f;

}  // namespace

void MoneyPopUpHandler::Describe(engine::TypeBuilder<MoneyPopUpHandler>& type) {
    type.Field("moneyUI", &MoneyPopUpHandler::moneyUI_)
        .Field("PoolManager", &MoneyPopUpHandler::poolManager_);
}

void MoneyPopUpHandler::HandleStarted() {
    // Made now, so that the first coin of a run creates nothing.
    Misc::DelayHandler::GetRunner();
}

void MoneyPopUpHandler::ShowMoneyPopUp(int count, const engine::Vec3& origin,
                                       std::function<void()> onComplete) {
    // Stays in force when `count` is zero or negative, so the callback still comes, after 1.25
    // seconds.
    float seconds = kCallbackSecondsWithoutIcons;
    for (int i = 0; i < count; ++i) {
        // Each launch overwrites the delay, so the icon launched last sets it. With a leg of 0.4
        // and a pause of 0.1 the callback comes after 0.9 + 0.2 = 1.1 seconds, and the icon lands
        // at 1.2.
        seconds = LaunchIcon(origin) + kCallbackSeconds;
    }
    Misc::DelayHandler::WaitAndInvoke(std::move(onComplete), seconds, false);
}

void MoneyPopUpHandler::ShowMoneyPopUpFrom(const engine::Transform& source,
                                           std::function<void()> onComplete) {
    ShowMoneyPopUp(1, engine::Camera::Main()->WorldToScreenPoint(source.Position()),
                   std::move(onComplete));
}

float MoneyPopUpHandler::LaunchIcon(const engine::Vec3& origin) {
    const float pause = Random::Range(0.08f, 0.12f);
    const float leg = Random::Range(0.35f, 0.45f);
    const auto icon = poolManager_->GetMoneyPopUpObject(Misc::Placement::On(GetTransform()));
    icon->SetPosition(origin);
    icon->SetLocalScale(engine::Vec3(0.25f));

    // Read after `SetPosition`, so that the scatter is measured from `origin`.
    engine::Vec2 scattered = icon->AnchoredPosition();
    scattered.x += Random::Range(-kScatter, kScatter);
    scattered.y += Random::Range(-kScatter, kScatter);

    Tweens::Sequence()
        .Append(Tweens::Scale(*icon, 1.0f, leg).WithEase(Ease::InOutSine))
        .Join(Tweens::AnchoredMove(*icon, scattered, leg).WithEase(Ease::OutSine))
        .Append(Tweens::AnchoredMove(*icon, scattered - kWindUp, leg).WithEase(Ease::OutSine))
        .AppendInterval(pause)
        .Append(Tweens::Move(*icon, moneyUI_->Position(), kFlightSeconds).WithEase(Ease::OutSine))
        .OnComplete(
            [pool = poolManager_, icon] { pool->ReturnMoneyPopUpToPool(icon->GetSceneObject()); });
    // Must match the steps before the flight in the sequence above: two legs and the pause,
    // between 0.78 and 1.02 seconds.
    return 2.0f * leg + pause;
}

}  // namespace Korvane::Pellora::Core::Money
