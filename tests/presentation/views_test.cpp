/*
 * Checks fades, buttons, labels, tabs and the store panels by advancing time to either side of a
 * delay and looking at the state there. Views are added alone or come with a scene, and clicks go
 * through the simulated pointer, so whatever covers a button matters as well. Store tests record
 * opened links instead of leaving the application, and feed version messages through the bus. Many
 * buttons act after their punch animation, so a test must let time pass before it expects a
 * result.
 */
#include "core/messaging/kor_message_bus.h"
#include "engine/assets/application.h"
#include "engine/ui/text.h"
#include "presentation/views/kor_boot_view.h"
#include "presentation/views/kor_button_view_base.h"
#include "presentation/views/kor_image_percent_view.h"
#include "presentation/views/kor_tab_views.h"
#include "services/store/kor_store_app_version_events.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine::Presentation::View {
namespace {

using Engine::Web::API::Store::Events::KorStoreAppVersionEvents;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct CountingButton : KorButtonViewBase {
    // Counts the actions that get through, which may be fewer than the clicks.
    void HandleOnClick() override { ++Actions; }
    int Actions = 0;
};

using Views = PresentationFixture<CountingButton>;

TEST_F(Views, FadeInUnscaledTimeAndStopThePointerOnlyOnceShown) {
    // With game time stopped, the fades can finish only by unscaled time.
    engine::Time::SetScale(0.0f);
    const auto view = runtime.Add<KorBaseView>();
    const engine::CanvasGroup& group = view->CanvasGroup();

    view->Hide();
    runtime.Advance(0.2f);
    // On hiding, interaction ends at once, but the view goes on catching the pointer until the
    // fade is over, between 0.2 s and 0.3 s. Showing mirrors this: interactable early, catching
    // the pointer at the end.
    EXPECT_TRUE(!group.Interactable && group.BlocksRaycasts);
    runtime.Advance(0.1f);
    EXPECT_FALSE(group.BlocksRaycasts || view->IsActiveAndEnabled());

    view->Show();
    runtime.Advance(0.2f);
    EXPECT_TRUE(group.Interactable && !group.BlocksRaycasts);
    runtime.Advance(0.1f);
    EXPECT_TRUE(group.BlocksRaycasts);

    // With this off, even an instant hide must leave both the object and its alpha alone.
    view->CanChangeVisibilitySelf = false;
    view->HideInstantly();
    EXPECT_TRUE(view->IsActiveAndEnabled());
    EXPECT_EQ(group.Alpha, 1.0f);
}

TEST_F(Views, OneShownWhileItFadesOutStaysOnTheScreen) {
    const auto view = runtime.Add<KorBaseView>();
    view->Hide();
    runtime.Advance(0.1f);
    // The interrupted hide must not switch the view off when its time comes. Half a second goes
    // past the end of both fades.
    view->Show();
    runtime.Advance(0.5f);

    EXPECT_TRUE(view->IsActiveAndEnabled());
    EXPECT_EQ(view->CanvasGroup().Alpha, 1.0f);
}

TEST_F(Views, TheBootViewGoesAboveEveryCanvas) {
    // The highest order is neither first nor last, so the boot view has to look at all three: 5 +
    // 1 = 6, where the last one would give 4. It also has to supply its own canvas, since the JSON
    // names none.
    for (const int order : {0, 5, 3}) {
        runtime.Spawn(fmt::format(
            R"({{"Components": {{"RectTransform": {{}}, "Canvas": {{"SortingOrder": {}}}}}}})",
            order));
    }
    const auto boot = runtime.Spawn(
        R"({"Components": {"RectTransform": {}, "CanvasGroup": {"Alpha": 0}, "KorBootView": {}}})");

    EXPECT_EQ(boot->GetComponent<engine::Canvas>()->SortingOrder, 6);
    EXPECT_EQ(boot->GetComponent<engine::CanvasGroup>()->Alpha, 1.0f);
}

TEST_F(Views, AButtonActsOnceAfterTheLastPunchOfADoubleClick) {
    const auto canvas = runtime.Spawn(R"({"Components": {"RectTransform": {}, "Canvas": {}},
        "Children": [{"Name": "Go", "Template": "Prefabs/UI/Button", "Components": {"CountingButton": {}}}]})");
    const auto button = canvas->GetComponentInChildren<CountingButton>();

    pointer.Click("Go");
    runtime.Advance(0.1f);
    pointer.Click("Go");
    // About 0.3 s after the first click but 0.2 s after the second, which has restarted the wait.
    // The action follows within the next 0.1 s, once for both clicks.
    runtime.Advance(0.2f);
    EXPECT_EQ(button->Actions, 0);
    runtime.Advance(0.1f);
    EXPECT_EQ(button->Actions, 1);
    EXPECT_EQ(button->GetTransform().LocalScale(), engine::Vec3(1));
}

TEST_F(Views, ThePercentLabelTruncatesAndWritesOnlyChanges) {
    Open("tabs");
    const auto label = Find<engine::Text>("Canvas/Progress/Label");
    // 99.9 percent reads as 99 because the fraction is cut off; rounding would claim 100 before
    // the bar is full.
    Find<engine::Image>("Canvas/Progress/Bar")->FillAmount = 0.999f;
    runtime.Step();
    EXPECT_EQ(label->GetText(), "99% done");

    // Overwrites the label from outside while the fill stays the same. A view that wrote in each
    // frame would replace this text.
    label->SetText("untouched");
    runtime.Step();
    EXPECT_EQ(label->GetText(), "untouched");
}

TEST_F(Views, TabsShowTheContentOfTheOneThatIsOn) {
    Open("tabs");
    EXPECT_TRUE(IsShown("Canvas/Progress") && !IsShown("Canvas/Prize"));
    pointer.Click("SecondTab");
    EXPECT_TRUE(!IsShown("Canvas/Progress") && IsShown("Canvas/Prize"));

    const auto tabs = Find<Mirelda::Presentation::View::KorTabsView>("Canvas");
    // This switches the tab objects themselves, where the clicks above switched their contents. An
    // index of -1 fits no tab and leaves none of the two showing.
    tabs->SetActiveTab(1);
    EXPECT_TRUE(!IsShown("Canvas/FirstTab") && IsShown("Canvas/SecondTab"));
    tabs->SetActiveTab(-1);
    EXPECT_FALSE(IsShown("Canvas/SecondTab"));
}

class StoreViews : public PresentationFixture<> {
protected:
    StoreViews() { Open("store_views"); }

    void OfferUpdate() {
        KorStoreAppVersionEvents::OnUpdate message;
        // The ampersand shows whether the identifier is encoded when it goes into a link.
        message.SetApplicationIdentifier("other&app");
        Reactive::KorMessageBus::Publish(message);
        // Gives the prompt time to appear, as the callers click its buttons directly afterwards.
        runtime.Advance(0.3f);
    }

    // Bound after the base fixture is constructed and before the scene opens. Tests read the
    // identifier here and change settings in place.
    engine::Application& application = engine::Application::Current();
};

TEST_F(StoreViews, TheRateUsPanelComesBackAndOnlyItsOkOpensTheStore) {
    EXPECT_FALSE(IsShown("RateUsPanel"));
    ClickAndWait("RateUs");
    // The open panel lies over this button, so the click must not get through; the empty list of
    // links below proves it.
    ClickAndWait("MoreGames");
    ClickAndWait("RateUsCancelButton");
    EXPECT_FALSE(IsShown("RateUsPanel"));
    EXPECT_THAT(runtime.OpenedUrls(), IsEmpty());

    ClickAndWait("RateUs");
    ClickAndWait("RateUsOkButton");
    EXPECT_FALSE(IsShown("RateUsPanel"));
    EXPECT_THAT(runtime.OpenedUrls(), ElementsAre("market://details?id=" + application.Identifier));
}

TEST_F(StoreViews, TheUpdatePromptOutlivesItsSceneAndOpensTheOfferedPage) {
    // The prompt was created with the former scene and must still be there to take the offer in
    // this one.
    Open("tabs");
    OfferUpdate();
    pointer.Click("UpdateOkButton");

    EXPECT_THAT(runtime.OpenedUrls(), ElementsAre("market://details?id=other%26app"));
    EXPECT_FALSE(engine::SceneObject::Find("UpdatePrompt"));
}

TEST_F(StoreViews, TheUpdatePromptGoesWhenDeclinedOrNotNeeded) {
    OfferUpdate();
    pointer.Click("UpdateCancelButton");
    EXPECT_FALSE(engine::SceneObject::Find("UpdatePrompt"));

    Open("store_views");
    // Being up to date removes the prompt without a click. The six seconds that follow outlast its
    // lifetime, so a late action would show up as an opened link.
    Reactive::KorMessageBus::Publish<KorStoreAppVersionEvents::OnLatest>();
    runtime.Step();
    EXPECT_FALSE(engine::SceneObject::Find("UpdatePrompt"));

    runtime.Advance(6.0f);
    EXPECT_THAT(runtime.OpenedUrls(), IsEmpty());
}

TEST_F(StoreViews, TheUpdatePromptLastsFiveSecondsFromItsCreation) {
    runtime.Advance(3.0f);
    EXPECT_FALSE(IsShown("UpdatePrompt"));
    OfferUpdate();
    // The offer came 3 s after creation and took 0.3 s, so this stands at 4.9 s and the next step
    // at 5.1 s. Counted from the offer, the prompt would still be there at the end.
    runtime.Advance(1.6f);
    EXPECT_TRUE(IsShown("UpdatePrompt"));
    runtime.Advance(0.2f);
    EXPECT_FALSE(engine::SceneObject::Find("UpdatePrompt"));
}

TEST_F(StoreViews, LinksArePercentEncodedAndFollowEachPunch) {
    application.ProductName = "Beads & cc=x";
    application.Version = "2.1";
    // Replaces all the settings at once; the link to the developer's page and the mail address are
    // built from these values.
    application.Settings = {{"AndroidStoreUrl", "https://store.example"},
                            {"StoreDeveloperId", "A B"},
                            {"FeedbackMailAddress", "hello@maker.example"}};

    pointer.Click("MoreGames");
    pointer.Click("MoreGames");
    // Nothing opens until the punches are over. Unlike the plain button above, which acts once for
    // a double click, this one opens its page for both.
    EXPECT_THAT(runtime.OpenedUrls(), IsEmpty());
    ClickAndWait("Feedback");

    const std::string page = "https://store.example/store/apps/dev?id=A%20B";
    // Spaces become %20 and not a plus sign. The ampersand and equals sign in the product name are
    // encoded too, or they would split the mail's subject into further parameters.
    EXPECT_THAT(runtime.OpenedUrls(),
                ElementsAre(page, page,
                            "mailto:hello@maker.example?subject=%5BUser%20Feedback%5D%20"
                            "%27Beads%20%26%20cc%3Dx%27%20v2.1%20Android"));
}

TEST_F(StoreViews, ALinkThatCannotBeOpenedIsLogged) {
    ClickAndWait("Feedback");
    // Refuses every link. The first error comes earlier and from another cause, the mail address
    // that the settings lack; the second names the link that was refused.
    application.UrlOpener = [](const std::string& /*url*/) { return false; };
    ClickAndWait("RateUs");
    ClickAndWait("RateUsOkButton");

    EXPECT_THAT(runtime.TakeErrors(),
                ElementsAre(HasSubstr("FeedbackMailAddress"), HasSubstr("market://")));
}

}  // namespace
}  // namespace Korvane::Engine::Presentation::View
