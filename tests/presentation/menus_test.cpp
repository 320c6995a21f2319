/*
 * Drives the menu stack of a scene through its manager, its views and real button clicks. The
 * fixture writes an extra menu template before a scene is opened, because the menus are built from
 * templates at that point, and turns show and hide events into a list of words. Tests then compare
 * which menus are active, which messages came and what was logged. The settings menu also carries
 * switches whose state has to survive a relaunch.
 */
#include "core/messaging/kor_message_bus.h"
#include "engine/render/gizmos.h"
#include "presentation/menus/kor_game_settings_menu_view.h"
#include "presentation/menus/kor_gameplay_menu_view.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine::Presentation::View::Menu {
namespace {

using Events::KorMenuEvents;
using Game::Settings::KorGameSettingsMenuView;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

class Menus : public PresentationFixture<> {
protected:
    // Shop is marked initial as well, so the scene has more than one candidate and GameplayMenu
    // must win.
    Menus() {
        runtime.WriteAsset("Prefabs/Menu/Shop", R"({"Name": "Shop", "Components": {
            "RectTransform": {}, "KorPlaceholderMenuView": {"isInitial": true}}})");
        Trace<KorMenuEvents::OnShow>("show ");
        Trace<KorMenuEvents::OnHide>("back to ");
    }

    template <class Message>
    void Trace(const char* verb) {
        // The message holds the menu as an interface, so it is cast to a component to reach the
        // name of its object.
        Reactive::KorMessageBus::OnEvent<Message>()
            .Subscribe([this, verb](const Message& message) {
                messages.push_back(
                    verb + message.Menu.template As<engine::Component>()->GetSceneObject().Name());
            })
            .AddTo(subscriptions);
    }

    // Names the menus that FindAll returns, each followed by a space. The tests rely on hidden
    // menus being left out, so an empty string means that none is showing.
    static std::string ActiveMenus() {
        std::string names;
        for (const auto& menu : engine::SceneObject::FindAll<IKorMenuView>()) {
            names += menu.As<engine::Component>()->GetSceneObject().Name() + " ";
        }
        return names;
    }

    void OpenSettings() {
        Open("menus");
        ClickAndWait("OpenSettingsButton");
    }

    std::vector<std::string> messages;
    // Declared after the messages and so destroyed before them, while the handlers still have a
    // list to append to.
    engine::CompositeDisposable subscriptions;
};

TEST_F(Menus, OpenWithTheFirstInitialOneAndSkipATemplateWithoutAView) {
    runtime.WriteAsset("Prefabs/Menu/Broken", "{}");
    Open("menus");

    EXPECT_EQ(ActiveMenus(), "GameplayMenu ");
    // GameplayMenu, SettingsMenu and Shop. The broken template costs one logged error and must not
    // stop the others from being built.
    EXPECT_EQ(At("Canvas/Menus").GetTransform().ChildCount(), 3);
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("Prefabs/Menu/Broken")));
}

TEST_F(Menus, StackAndUnstack) {
    Open("menus");
    const auto manager = KorMenuManager::Instance();
    const auto shop = KorPlaceholderMenuView::Instance();

    // Passing false leaves the menu below active, so both are showing; the drawn labels count from
    // the top of the stack, with Shop at 0. The plain Show() further down leaves Shop alone.
    shop->Show(false);
    EXPECT_EQ(ActiveMenus(), "GameplayMenu Shop ");
    EXPECT_THAT(engine::Gizmos::Collect(false),
                ElementsAre(Field(&engine::Gizmo::Text, "Index: 0 Name: Shop"),
                            Field(&engine::Gizmo::Text, "Index: 1 Name: GameplayMenu")));

    shop->HideAll();
    EXPECT_EQ(ActiveMenus(), "");
    shop->Show();
    EXPECT_EQ(ActiveMenus(), "Shop ");

    manager->Hide();
    // One Hide more than there are menus to leave: the bottom one must stay instead of giving an
    // empty screen.
    manager->Hide();
    EXPECT_EQ(ActiveMenus(), "GameplayMenu ");
    // IsVisible is not the same as being active: it is still true for the shop although it is no
    // longer among the active menus. Its two Show calls have also left a single message.
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_THAT(messages, ElementsAre("show GameplayMenu", "show Shop", "back to GameplayMenu",
                                      "show GameplayMenu"));
}

TEST_F(Menus, CanReturnStraightToTheInitialOne) {
    OpenSettings();
    KorPlaceholderMenuView::Instance()->Show();
    // Passing true skips SettingsMenu, which lay directly below. It is not dropped from the stack,
    // though, as the next Hide brings it back.
    KorPlaceholderMenuView::Instance()->Hide(true);
    EXPECT_EQ(ActiveMenus(), "GameplayMenu ");

    KorMenuManager::Instance()->Hide();
    EXPECT_EQ(ActiveMenus(), "SettingsMenu ");
}

TEST_F(Menus, TheSettingsOpenAndCloseByTheirButtonsAndTheCoinFollows) {
    OpenSettings();
    EXPECT_EQ(ActiveMenus(), "SettingsMenu ");
    EXPECT_TRUE(IsShown("Canvas/Menus/SettingsMenu/Coin"));

    pointer.Click("CloseButton");
    // The close takes effect between 0.4 s and 0.5 s after the click, so the menu has to be there
    // still at the first mark.
    runtime.Advance(0.4f);
    EXPECT_EQ(ActiveMenus(), "SettingsMenu ");
    runtime.Advance(0.1f);
    EXPECT_EQ(ActiveMenus(), "GameplayMenu ");
    // The coin now hangs under the other menu. Its scale is compared exactly, so nothing of an
    // animation or of the former parent may remain in it.
    EXPECT_EQ(At("Canvas/Menus/GameplayMenu/Coin").GetTransform().LocalScale(), engine::Vec3(1));

    ClickAndWait("OpenSettingsButton");
    EXPECT_EQ(At("Canvas/Menus/SettingsMenu").GetTransform().LocalScale(), engine::Vec3(1));
}

TEST_F(Menus, ADoubleClickOnCloseLeavesTheMenuBelowOpen) {
    Open("menus");
    KorPlaceholderMenuView::Instance()->Show();
    // Both gaps put the second click inside the closing delay. If it counted as a second Hide,
    // Shop would go as well and GameplayMenu would show.
    for (const int framesBetween : {1, 12}) {
        KorGameSettingsMenuView::Instance()->Show();
        runtime.Advance(1.0f);
        pointer.Click("CloseButton");
        runtime.Step(framesBetween);
        ClickAndWait("CloseButton");
        EXPECT_EQ(ActiveMenus(), "Shop ") << framesBetween;
    }
}

TEST_F(Menus, EachClickFlipsASwitchAndItIsFoundSoAfterARelaunch) {
    OpenSettings();
    // Two flips without a pause between them must cancel out, leaving vibration on, while the
    // single click turns sound off.
    pointer.Click("VibrationItem");
    pointer.Click("VibrationItem");
    ClickAndWait("SoundItem");
    EXPECT_FALSE(KorGameSettingsMenuView::Instance()->AudioView->IsOn());

    runtime.Relaunch();
    OpenSettings();

    // Fetched anew, since views from before the relaunch belong to the former run. Stored value,
    // view and sprite must all agree that sound is off.
    const auto settings = KorGameSettingsMenuView::Instance();
    EXPECT_FALSE(settings->AudioConfig()->IsEnabled.Value());
    EXPECT_EQ(settings->AudioView->Button->GetImage()->Sprite->AssetName(), "SwitchOff");
    EXPECT_TRUE(settings->VibrationView->IsOn());
}

TEST_F(Menus, ASwitchWithoutItsAssetIsLoggedAndLeftInert) {
    // Overwrites the audio asset before the scene loads it. That gives one error and not another
    // for the click, and the vibration switch beside it must still work.
    runtime.WriteAsset("Data/Configuration/KorAudioConfig", "{}");
    OpenSettings();
    ClickAndWait("SoundItem");
    ClickAndWait("VibrationItem");

    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(HasSubstr("KorAudioConfig")));
    EXPECT_TRUE(KorGameSettingsMenuView::Instance()->AudioView->IsOn());
    EXPECT_FALSE(KorGameSettingsMenuView::Instance()->VibrationView->IsOn());
}

}  // namespace
}  // namespace Korvane::Engine::Presentation::View::Menu
