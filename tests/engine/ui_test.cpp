/*
 * Drives the UI as a player would, with a simulated finger on canvases spawned from JSON, and
 * checks rectangles, clicks and component state. The screen measures 1080 by 1920 units with its
 * origin at the bottom left, so its middle is (540, 960). The fixture stores a button template
 * whose click calls a counting component by name. The finger and the scene share one runtime,
 * which must exist before either of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_snap.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "support/pointer.h"

namespace engine {
namespace {

using support::Pointer;

struct ClickCounter : Component {
    // The name given here is what lets the template's OnClick entry find the method. Without it,
    // and without adding the type to the runtime's registry, the JSON could not refer to it.
    static void Describe(TypeBuilder<ClickCounter>& type) {
        type.Method("Count", &ClickCounter::Count);
    }
    void Count() { ++Clicks; }

    int Clicks = 0;
};

class UiTest : public testing::Test {
protected:
    UiTest() {
        Runtime.WriteAsset("Button", R"({"Components": {
            "RectTransform": {"Size": [200, 100]}, "Image": {}, "ClickCounter": {},
            "Button": {"OnClick": [{"Target": ".", "Method": "ClickCounter.Count"}]}}})");
    }

    // The children are pasted between the brackets of a JSON array, so several are separated by
    // commas. The name "Canvas" is fixed because Get builds its paths on it.
    Ref<SceneObject> SpawnCanvas(const std::string& children) {
        return Runtime.Spawn(R"({"Name": "Canvas", "Children": [)" + children +
                             R"(], "Components": {"RectTransform": {}, "Canvas": {},
                                                  "CanvasGroup": {}}})");
    }

    // The path starts below the canvas, with "." for the canvas itself, and must lead to an
    // existing object. Being static, it can be called from lambdas that capture nothing.
    template <class T>
    static Ref<T> Get(const std::string& path) {
        return SceneObject::Find("Canvas/" + path)->GetComponent<T>();
    }

    // Finger is built from Runtime, so this order of declaration has to stay.
    support::TestRuntime Runtime{[](TypeRegistry& types) { types.Add<ClickCounter>(); }};
    Pointer Finger{Runtime};
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsWhenTheParentChangesSize) {
    SpawnCanvas(R"({"Name": "Bar", "Components": {"RectTransform": {
        "Anchors": [0, 1, 1, 1], "Pivot": [0.5, 1], "Size": [-80, 200], "AnchoredPosition": [0, -20]}},
        "Children": [{"Name": "Icon", "Components": {"RectTransform": {
            "Anchors": "BottomRight", "Pivot": [1, 0], "Size": 100}}}]})");
    const auto bar = Get<RectTransform>("Bar");
    const auto icon = Get<RectTransform>("Bar/Icon");
    // Anchors across the full width make the size relative: 1080 - 80 = 1000. The rectangle is
    // measured from the pivot, which is at the middle of the top edge.
    EXPECT_EQ(bar->GetRect(), (Rect{-500, -200, 1000, 200}));
    // The bar's pivot is at (540, 1900), so its right edge is at 1040 and its bottom at 1700,
    // where the icon's own corner pivot sits.
    EXPECT_EQ(icon->Position(), Vec3(1040, 1700, 0));

    bar->SetSize({-280, 300});
    // Now the bar is 800 by 300, with its bottom right corner at (940, 1600). The centre of the
    // 100-unit icon is 50 inward from there.
    EXPECT_EQ(icon->WorldCenter(), Vec3(890, 1650, 0));
}

TEST_F(UiTest, PositionAndAnchoredPositionStayInStepAcrossParents) {
    SpawnCanvas(R"({"Name": "Corner", "Components": {"RectTransform": {
        "Anchors": "TopLeft", "Pivot": [0, 1], "Size": 200}}})");
    const auto icon = RectTransform::Create("Icon");
    icon->SetPosition({300, 400, 5});
    icon->SetParent(Get<Transform>("Corner"));
    EXPECT_EQ(icon->Position(), Vec3(300, 400, 5));
    // The world position is kept on the change of parent and the anchored one is worked out anew.
    // The corner's middle is (100, 1820), which gives 300 - 100 and 400 - 1820.
    EXPECT_EQ(icon->AnchoredPosition(), Vec2(200, -1420));

    Tweens::AnchoredMove(*icon, {0, 10}, 0.1f);
    Runtime.Advance(0.2f);
    EXPECT_EQ(icon->Position(), Vec3(100, 1830, 5));

    // Keeping the local pose here keeps the anchored offset (0, 10), now taken from the middle of
    // the canvas.
    icon->SetParent(Get<Transform>("."), Keep::LocalPose);
    EXPECT_EQ(icon->Position(), Vec3(540, 970, 5));
}

TEST_F(UiTest, AClickIsAPressAndAReleaseOnTheSameButton) {
    SpawnCanvas(R"({"Name": "Go", "Template": "Button"})");
    // A reference, so it follows the count through the whole test.
    const int& clicks = Get<ClickCounter>("Go")->Clicks;
    int heard = 0;
    const Subscription listener = Get<Button>("Go")->Clicked().Subscribe([&] { ++heard; });

    Finger.Press();
    EXPECT_TRUE(Get<Button>("Go")->IsPressed());
    // The button reaches only 50 up from its middle, so the finger lifts outside it.
    Finger.Drag({0, 60});
    Finger.Release();
    Finger.Press({0, 0});
    // A drag is relative. From the origin it ends on the button, where the press did not begin, so
    // this is no click either.
    Finger.Drag(Pointer::kMiddle);
    Finger.Release();
    Finger.Press();
    // Letting go of all input at once ends the press without counting as a click, though the
    // finger is still over the button.
    Input::QueueReleaseAll();
    Runtime.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Get<Button>("Go")->IsPressed());

    Finger.Click("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(heard, 1);
}

TEST_F(UiTest, LocksAndCoversKeepAButtonFromThePointer) {
    // A bare Graphic takes the pointer without being an image. Its own canvas gives it an order
    // above or below the button.
    const auto addCover = [](int order) {
        const auto cover = RectTransform::Create("Cover", Get<Transform>("."));
        cover->GetSceneObject().AddComponent<Canvas>()->SortingOrder = order;
        cover->GetSceneObject().AddComponent<Graphic>();
    };
    // A locked button still counts as UI, so the press is used up without a click. A bare touch
    // area in front also stops the click but does not count as UI, whereas the backdrop image does
    // both.
    const struct {
        const char* Name;
        std::function<void()> Arrange;
        int Clicks;
        bool BeganOnUi;
    } cases[] = {
        {"free", [] {}, 1, true},
        {"locked", [] { Get<Button>("Go")->SetInteractable(false); }, 0, true},
        {"group locked", [] { Get<CanvasGroup>(".")->Interactable = false; }, 0, true},
        {"group lets through", [] { Get<CanvasGroup>(".")->BlocksRaycasts = false; }, 0, false},
        {"no size", [] { Get<Transform>("Go")->SetLocalScale(Vec3(0.0f)); }, 0, false},
        {"touch area above", [&] { addCover(1); }, 0, false},
        {"backdrop",
         [] {
             RectTransform::Create("Shade", Get<Transform>("."))
                 ->GetSceneObject()
                 .AddComponent<Image>()
                 ->CoversScreen = true;
         },
         0, true},
        {"touch area below", [&] { addCover(-1); }, 1, true},
    };
    for (const auto& [name, arrange, clicks, beganOnUi] : cases) {
        const auto canvas = SpawnCanvas(R"({"Name": "Go", "Template": "Button"})");
        arrange();
        Finger.Tap();
        EXPECT_EQ(Get<ClickCounter>("Go")->Clicks, clicks) << name;
        EXPECT_EQ(PointerEvents::PressBeganOnUi(), beganOnUi) << name;
        // The next round looks its objects up by the same path, so the old canvas has to be gone
        // at once.
        DestroyImmediate(canvas);
    }
}

TEST_F(UiTest, APressStaysWithWhereItBeganEvenIfThatIsDestroyed) {
    const auto canvas = SpawnCanvas(R"({"Template": "Button"})");
    Finger.Press();
    EXPECT_TRUE(PointerEvents::IsOverUi());
    DestroyImmediate(canvas);
    // Where the finger is now is looked up again, but where the press began is remembered until
    // the next one.
    Finger.Drag({5, 0});
    EXPECT_FALSE(PointerEvents::IsOverUi());
    EXPECT_TRUE(PointerEvents::PressBeganOnUi());
    Finger.Release();
}

TEST_F(UiTest, OneToggleOfAGroupIsOn) {
    SpawnCanvas(R"(
        {"Name": "A", "Children": [{"Name": "Mark"}], "Components": {"Image": {},
            "RectTransform": {"Size": 100}, "Toggle": {"IsOn": true, "Group": "..", "OnMark": "Mark"}}},
        {"Name": "B", "Components": {"Image": {},
            "RectTransform": {"Size": 100, "Anchors": "Top", "Pivot": 1}, "Toggle": {"Group": ".."}}})");
    std::vector<bool> changes;
    const Subscription listener =
        Get<Toggle>("B")->Changed().Subscribe([&](bool isOn) { changes.push_back(isOn); });

    Finger.Click("B");
    // A second click on the toggle that is on does not switch it off and reports no change, so the
    // list below holds only two entries.
    Finger.Click("B");
    EXPECT_FALSE(SceneObject::Find("Canvas/A/Mark")->ActiveSelf());
    Finger.Click("A");
    EXPECT_THAT(changes, testing::ElementsAre(true, false));
}

TEST_F(UiTest, AJoystickLeansUpToItsRimAndSpringsBack) {
    SpawnCanvas(R"({"Name": "Stick", "Components": {
        "RectTransform": {"Size": 200}, "Image": {}, "Joystick": {"Handle": "Knob"}},
        "Children": [{"Name": "Knob", "Components": {"RectTransform": {}}}]})");
    const auto stick = Get<Joystick>("Stick");
    const auto lean = [&] { return Vec2(stick->Horizontal(), stick->Vertical()); };

    Finger.Press(Pointer::kMiddle + Vec2(50, 0));
    // The rim is 100 from the middle, so 50 is a lean of one half.
    EXPECT_EQ(lean(), Vec2(0.5f, 0));
    // The finger ends 400 below the middle, and both the lean and the knob stop at the rim.
    Finger.Drag({-50, -400});
    EXPECT_EQ(lean(), Vec2(0, -1));
    EXPECT_EQ(stick->Handle->AnchoredPosition(), Vec2(0, -100));
    Finger.Release();
    EXPECT_EQ(lean(), Vec2(0, 0));
}

TEST_F(UiTest, AListTakesADragFromItsButtonsAndSnapsToAPanel) {
    SpawnCanvas(R"({"Name": "List", "Components": {
        "RectTransform": {"Size": [700, 200]}, "ScrollSnap": {"Spacing": 300}}})");
    const auto list = Get<ScrollSnap>("List");
    for (int i = 0; i < 4; ++i) {
        list->AddToBack(*Assets::Load<Template>("Button"));
    }
    const auto clicksOf = [&](int i) {
        return list->Panels()[i]->GetComponent<ClickCounter>()->Clicks;
    };

    Finger.Press();
    // Panels are 300 apart, so 260 is more than halfway and the list settles on the next one. The
    // drag began on a button but goes to the list, and the button counts no click.
    Finger.Drag({-260, 0}, 60);
    Finger.Release();
    Runtime.Advance(1.0f);
    EXPECT_EQ(list->CenteredPanel(), 1);
    EXPECT_NEAR(list->Panels()[1]->Position().x, 540.0f, 0.1f);

    Finger.Tap();
    // The list starts at x = 190. Panel 0 is now centred on 240 and reaches from 140 to 340, so a
    // tap at 160 hits its clipped part.
    Finger.Tap({540 - 380, 960});
    EXPECT_EQ(clicksOf(1), 1);
    EXPECT_EQ(clicksOf(0), 0) << "neither the drag nor a tap on its hidden part";

    // An index past the end is brought back to the last of the four panels.
    list->GoToPanel(99);
    Runtime.Advance(1.0f);
    EXPECT_EQ(list->CenteredPanel(), 3);
}

}  // namespace
}  // namespace engine
