/*
 * Plays the game with random touches and checks that each level starts once, ends, and pays the
 * reward that its end panel showed. Message handlers count the starts and finished levels, while
 * the predicate run at each step adds up the money and makes the next random move; they share the
 * test's local counters. The seed goes to both the runtime and the monkey, so a failing run can be
 * repeated.
 */
#include <array>

#include <gmock/gmock.h>

#include "app/register_types.h"
#include "core/messaging/kor_message_bus.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "game/data/data_manager.h"
#include "game/ui/panels.h"
#include "level/events/tav_level_events.h"
#include "support/test_runtime.h"

namespace {

namespace Input = engine::Input;
using engine::SceneObject;
using engine::TouchPhase;
using Korvane::HyperCasual::Level::Events::TavLevelEvents;

/// Presses anywhere with two fingers, far faster than a person, and now and then leaves the game.
class Monkey {
public:
    Monkey(engine::Runtime& runtime, std::uint64_t seed) : runtime_(runtime), random_(seed) {}

    void Act() {
        // The first finger often stays down for seconds, across panels and scene loads.
        Move(0, isDown_[0] ? 100 : 10);
        // Changes state on about every second call, which makes this the finger that taps rapidly.
        Move(1, 2);
        if (OneIn(600)) {
            Input::QueueReleaseAll();
            // Must follow the release of all touches, or the next change would end a touch that is
            // already over.
            isDown_ = {};
            runtime_.SetPaused(true);
            runtime_.SetPaused(false);
        }
    }

private:
    bool OneIn(int count) { return random_.Range(0, count) == 0; }

    void Move(int finger, int framesToChange) {
        bool& isDown = isDown_.at(finger);
        engine::Vec2& position = positions_.at(finger);
        // A change of state comes first; a finger that stays down jumps elsewhere about once in 20
        // calls, and one that stays up does nothing.
        if (OneIn(framesToChange)) {
            isDown = !isDown;
            // A lifted finger ends where it last was, so no jump is hidden in the release.
            position = isDown ? Anywhere() : position;
            Input::QueueTouch(finger, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
        } else if (isDown && OneIn(20)) {
            position = Anywhere();
            Input::QueueTouch(finger, TouchPhase::Moved, position);
        }
    }

    /// Also a little outside the screen, where a window of another shape has its margins.
    engine::Vec2 Anywhere() {
        // Drawn in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated. Two draws in one call could swap x and y between compilers and change
        // what a seed does.
        const float x = random_.Range(-0.1f, 1.1f);
        return engine::Screen::kSize * engine::Vec2(x, random_.Range(-0.1f, 1.1f));
    }

    engine::Runtime& runtime_;
    engine::RandomGenerator random_;
    std::array<bool, 2> isDown_{};
    std::array<engine::Vec2, 2> positions_{};
};

class RandomPresses : public testing::TestWithParam<std::uint64_t> {
protected:
    template <class Message>
    void On(std::function<void()> handler) {
        listening.Add(Korvane::Reactive::KorMessageBus::OnEvent<Message>().Subscribe(handler));
    }

    static int SavedMoney() {
        return engine::Preferences::GetInt(Korvane::Pellora::Data::DataManager::MoneyData);
    }

    static int ShownReward() {
        // The search includes inactive objects, so the panel is found even while it is hidden.
        const auto panel =
            SceneObject::FindFirst<Korvane::Pellora::EndPanel>(engine::Search::IncludeInactive);
        return std::stoi(panel->EndMoneyText->GetText());
    }

    support::TestRuntime runtime{Korvane::RegisterAllTypes, GetParam()};
    // Declared after the runtime, so it is destroyed before it.
    engine::CompositeDisposable listening;
};

TEST_P(RandomPresses, EachLevelStartsOnceEndsAndPaysWhatItShowedOnce) {
    constexpr int kLevels = 5;
    int levels = 0;
    int starts = 0;
    int paid = 0;
    On<TavLevelEvents::OnStart>([&] {
        ++starts;
        EXPECT_FALSE(SceneObject::Find("TestAdCard")) << "the level started behind an ad";
    });
    On<TavLevelEvents::OnRestart>([&] {
        ++levels;
        // The exchange reads the count and resets it for the next level; a second start or a
        // missing one fails here.
        EXPECT_EQ(std::exchange(starts, 0), 1);
        EXPECT_EQ(std::exchange(paid, 0), ShownReward());
    });

    // The handlers are subscribed before the boot, so the first level's start is counted.
    runtime.Runtime().Boot();
    Monkey monkey(runtime.Runtime(), GetParam());
    int money = SavedMoney();
    for (int level = 1; level <= kLevels; ++level) {
        const auto playOn = [&] {
            // Only rises count as pay. If the balance goes 100, 150, 120, this adds 50 and then 0,
            // and the next rise is measured from 120.
            paid += std::max(SavedMoney() - money, 0);
            money = SavedMoney();
            monkey.Act();
            return levels >= level;
        };
        ASSERT_TRUE(runtime.StepUntil(playOn, 300.0f)) << "stuck in level " << level;
    }
    // The saved number is that of the level to play next, so five finished levels leave 6.
    EXPECT_EQ(engine::Preferences::GetInt(Korvane::Pellora::Data::DataManager::LevelTextData),
              kLevels + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPresses, testing::Values(1, 2, 3));

}  // namespace
