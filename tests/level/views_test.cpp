/*
 * Checks the level screens: when they show, fade and hide, and which pointer presses or messages
 * make them act. Most tests open the shared screen template under the name "Screen" and look its
 * parts up by path, while the others spawn a single view to show that it manages alone. Views
 * react to level messages on the bus, and the fixture counts the start messages they send back.
 * Frame counts assume 60 steps to the second.
 */
#include <gmock/gmock.h>

#include "core/messaging/kor_message_bus.h"
#include "engine/render/camera.h"
#include "level/register_types.h"
#include "level/views/tav_end_level_views.h"
#include "level/views/tav_fake_level_index_text_view.h"
#include "level/views/tav_levels_view.h"
#include "support/pointer.h"

namespace {

namespace KorMessageBus = Korvane::Reactive::KorMessageBus;
namespace View = Korvane::HyperCasual::Presentation::View;
using engine::SceneObject;
using Korvane::HyperCasual::Level::Events::TavLevelEvents;
using support::Pointer;
using testing::ElementsAre;

class LevelViews : public testing::Test {
protected:
    void OpenScreen() {
        runtime.Spawn(R"({"Name": "Screen", "Template": "scenes/level_screen"})");
        // Lets the views finish hiding themselves, so that each test starts from a settled screen.
        runtime.Advance(0.5f);
    }

    static SceneObject& Part(const std::string& name) {
        return *SceneObject::Find("Screen/" + name);
    }
    static engine::CanvasGroup& GroupOf(const std::string& name) {
        return *Part(name).GetComponent<engine::CanvasGroup>();
    }

    support::TestRuntime runtime{Korvane::RegisterLevelTypes};
    Pointer pointer{runtime};
    int starts = 0;
    // The callback uses the counter above, and members are destroyed in reverse order, so the
    // subscription ends before the counter and the runtime go.
    engine::Subscription counting =
        KorMessageBus::OnEvent<TavLevelEvents::OnStart>().Subscribe([this] { ++starts; });
};

TEST_F(LevelViews, OnlyAPressBesideTheInterfaceStartsTheLevelAndOnlyOnce) {
    OpenScreen();
    for (const char* name : {"Upgrade", "Panel"}) {
        pointer.Press(Pointer::PositionOf(name));
        // The drag ends beside the interface, but a press that began on an element must not start
        // the level there either.
        pointer.Drag(Pointer::kMiddle - Pointer::PositionOf(name), 5);
        pointer.Release();
        EXPECT_EQ(starts, 0) << name;
    }

    pointer.Press();
    EXPECT_EQ(starts, 1);
    // Holding on for a second must not start it again.
    runtime.Advance(1.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Part("Start").ActiveSelf());

    KorMessageBus::Publish<TavLevelEvents::OnLoad>();
    runtime.Step();
    EXPECT_EQ(starts, 2) << "showing it again arms it again, and the pointer is still held";
}

TEST_F(LevelViews, AButtonViewStartsOnItsClickAndAutoSkipAtOnce) {
    runtime.Spawn(R"({"Components": {"RectTransform": {}, "Canvas": {}}, "Children": [
        {"Name": "Play", "Components": {"RectTransform": {"Size": 100}, "Image": {}, "Button": {},
                                        "TavStartLevelButtonView": {"Button": "."}}}]})");
    pointer.Tap({10.0f, 10.0f});
    EXPECT_EQ(starts, 0);
    pointer.Click("Play");
    // The second click changes nothing, since the view has already started the level.
    pointer.Click("Play");
    EXPECT_EQ(starts, 1);

    const auto skipping =
        runtime.Spawn(R"({"Components": {"TavStartLevelView": {"isAutoSkipEnabled": true}}})");
    runtime.Advance(0.5f);
    KorMessageBus::Publish<TavLevelEvents::OnLoad>();
    // Auto-skip acts inside the publish, with no frame in between, and hides the object just as
    // promptly. The wait and the message together yield one start.
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(skipping->ActiveSelf());
}

TEST_F(LevelViews, TheNewerFadeWinsEvenWhileTheGameStandsStill) {
    // With the scale at 0 scaled time stands still, so the fades can finish only if they run on
    // unscaled time.
    engine::Time::SetScale(0.0f);
    const auto view = runtime.Add<View::TavGameView>();
    view->Hide();
    runtime.Step(10);
    view->Show();
    // Sixteen frames are enough for the new fade and also reach past the point where the hiding
    // begun 10 frames earlier would have switched the object off.
    runtime.Step(16);
    EXPECT_TRUE(view->GetSceneObject().ActiveSelf());
    EXPECT_EQ(view->CanvasGroup()->Alpha, 1.0f);

    view->Show();
    runtime.Step(5);
    view->Hide();
    runtime.Step(16);
    EXPECT_FALSE(view->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(view->CanvasGroup()->BlocksRaycasts);
}

TEST_F(LevelViews, AnEndViewWaitsForTheMessagesDelayOrItsOwn) {
    using std::chrono::seconds;
    // The frame on which the view must appear: 2 seconds are 120 frames, no delay still takes one,
    // and without a value in the message the view's own 0.75 seconds make 45.
    const std::pair<std::optional<engine::TimeSpan>, int> cases[] = {
        {std::nullopt, 45}, {seconds(0), 1}, {seconds(2), 120}};
    OpenScreen();
    for (const auto& [delay, frames] : cases) {
        TavLevelEvents::OnFail fail;
        fail.ShowViewDelaySeconds = delay;
        KorMessageBus::Publish(fail);
        // Stops one frame short, so the two checks pin the exact frame.
        runtime.Step(frames - 1);
        EXPECT_FALSE(Part("Fail").ActiveSelf()) << frames;
        runtime.Step();
        EXPECT_TRUE(Part("Fail").ActiveSelf()) << frames;
        // Hidden by hand, so that the next round cannot pass on this one's result.
        Part("Fail").SetActive(false);
    }
    EXPECT_FALSE(Part("Success").ActiveSelf());
}

TEST_F(LevelViews, ASuccessPlaysTheEffectsWhereItSays) {
    OpenScreen();
    runtime.Spawn(R"({"Name": "Fx", "Components": {"KorEffectsPlayer": {"effects": "Confetti"}},
        "Children": [{"Name": "Confetti", "Active": false, "Position": [1, 2, 3]}]})");
    const auto confetti = SceneObject::Find("Fx/Confetti");
    TavLevelEvents::OnSuccess success;
    KorMessageBus::Publish(success);
    // With no position in the message the effect is switched on where it stands; with one, as
    // below, it is moved there first.
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(confetti->GetTransform().Position(), engine::Vec3(1.0f, 2.0f, 3.0f));

    success.EffectsPlayerPosition = engine::Vec3(7.0f);
    KorMessageBus::Publish(success);
    EXPECT_EQ(confetti->GetTransform().Position(), engine::Vec3(7.0f));
}

TEST_F(LevelViews, AnEndViewWithNoButtonsAndNoEffectsStillShows) {
    // The canvas group read below is not in this JSON, so the view has to provide it itself.
    const auto view = runtime.Spawn(R"({"Components": {"TavSuccessLevelView": {}}})");
    runtime.Advance(0.5f);
    EXPECT_FALSE(view->ActiveSelf());
    KorMessageBus::Publish<TavLevelEvents::OnSuccess>();
    runtime.Advance(1.0f);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->GetComponent<engine::CanvasGroup>()->Alpha, 1.0f);
    EXPECT_THAT(runtime.TakeErrors(), testing::IsEmpty());
}

TEST_F(LevelViews, TheLevelLabelFadesAWhileAfterItsLatestShow) {
    OpenScreen();
    const auto label = Part("Label").GetComponent<View::TavFakeLevelIndexTextView>();
    EXPECT_EQ(label->FakeLevelIndexText->GetText(), "Level 1");
    label->DurationToHide = 2.0f;
    // The second show comes 1.5 seconds after the first. At 3 seconds the first one's 2 would be
    // over, so an alpha of 1 proves that the wait began anew.
    for (int i = 0; i < 2; ++i) {
        label->Show();
        runtime.Advance(1.5f);
    }
    EXPECT_EQ(GroupOf("Label").Alpha, 1.0f);
    runtime.Advance(1.0f);
    EXPECT_EQ(GroupOf("Label").Alpha, 0.0f);
    // The label only turns transparent, unlike the group in the next test, whose object is
    // switched off.
    EXPECT_TRUE(Part("Label").ActiveSelf());
}

TEST_F(LevelViews, AGroupShowsOnlyWhileTheLevelRuns) {
    OpenScreen();
    EXPECT_EQ(GroupOf("Hud").Alpha, 0.0f);
    KorMessageBus::Publish<TavLevelEvents::OnStart>();
    runtime.Advance(0.25f);
    EXPECT_EQ(GroupOf("Hud").Alpha, 1.0f);
    KorMessageBus::Publish<TavLevelEvents::OnEnd>();
    runtime.Advance(0.25f);
    EXPECT_FALSE(Part("Hud").ActiveSelf());
}

TEST_F(LevelViews, AFollowerStaysOverItsTarget) {
    runtime.Add<engine::Camera>();
    runtime.Spawn(R"({"Name": "Screen", "Children": [{"Name": "Target", "Position": [0, -2, 10]},
        {"Name": "Mark", "Components": {
            "TavTargetFollower": {"target": "../Target", "offset": [0, 2, 0]}}}]})");
    runtime.Step();
    // Target plus offset is (0, -2, 10) + (0, 2, 0) = (0, 0, 10), straight ahead of a camera at
    // the origin, which maps to the middle of the screen. Depth is left out of the comparison.
    EXPECT_EQ(engine::Vec2(Part("Mark").GetTransform().Position()), Pointer::kMiddle);
}

TEST_F(LevelViews, TheLevelSelectOpensOnlyUnlockedEntriesAndScrollsToTheLastOfThem) {
    runtime.Spawn(R"({"Name": "Screen", "Components": {"RectTransform": {}, "Canvas": {},
        "TavLevelsView": {"scrollSnap": "Strip", "btnOpenLevel": "Open", "templateLevelView": {
            "Components": {"RectTransform": {"Size": 100}, "Image": {}, "Text": {}, "Button": {},
                           "TavLevelView": {"btn": ".", "txtValue": "."}}}}},
        "Children": [
            {"Name": "Strip", "Components": {"RectTransform": {"Size": [1080, 200]},
                                             "ScrollSnap": {"Spacing": 150}}},
            {"Name": "Open", "Components": {"RectTransform": {"AnchoredPosition": [0, -400], "Size": 100},
                                            "Image": {}, "Button": {}}}]})");
    const auto view = SceneObject::FindFirst<View::TavLevelsView>();
    std::vector<int> opened;
    // The 2 is the index of the last unlocked entry, itself included, and the 5 is how many
    // entries there are.
    view->Initialize(2, 5, [&](int index) { opened.push_back(index); });
    runtime.Advance(0.4f);
    // Shortly after opening, the strip still rests on entry 0; after 2 more seconds it has
    // scrolled to entry 2. The button opens whichever entry is current, which gives the first two
    // values, 0 and 2.
    pointer.Click("Open");
    runtime.Advance(2.0f);
    pointer.Click("Open");

    std::string labels;
    for (const auto& level : view->Levels) {
        labels += level->GetComponent<engine::Text>()->GetText();
        pointer.Click(level->GetSceneObject());
    }
    EXPECT_EQ(labels, "12345");
    // Clicking the entries in turn adds 0, 1 and 2, while the locked 3 and 4 stay silent. Labels
    // show the index plus one.
    EXPECT_THAT(opened, ElementsAre(0, 2, 0, 1, 2));
}

}  // namespace
