/*
 * Plays a tutorial scene with clicks, drags and direct calls on its items. A controller shows a
 * text for each step, moves its panel between the steps' anchor and the tutorial root, and goes on
 * when the current item completes. Tests read the panel's path as well as its text, because a path
 * tells which stage the tutorial is in.
 */
#include "presentation/tutorial/kor_tutorial_controller.h"
#include "support/presentation_fixture.h"

namespace Korvane::Engine::Tutorial {
namespace {

using support::Pointer;

/// Has nothing to teach: it completes its item as soon as that starts.
struct AlreadyKnown : KorTutorialItemHandlerBase {
    // Completes from inside the start notice, so the controller is asked to go on before its own
    // call to begin the step has returned.
    void WhenStarted() override { TutorialItem()->Complete(); }
    void WhenCompleted() override { ++Completions; }
    int Completions = 0;
};

class Tutorials : public PresentationFixture<> {
protected:
    Tutorials() { Open("tutorial"); }

    // For while the panel stands at the steps' anchor.
    static std::string Message() {
        return Find<engine::Text>("Canvas/Tutorial/InfoPoint/Info/Message")->GetText();
    }
    // Asks for the button's own switch, whatever the state of its parents.
    static bool IsOkShown() { return At("Canvas/Tutorial/InfoPoint/Info/Ok").ActiveSelf(); }
};

TEST_F(Tutorials, WalkThroughTheEnabledStepsAndClose) {
    pointer.Click("Ok");
    EXPECT_EQ(Message(), "Shots hit harder.");
    EXPECT_FALSE(IsOkShown());
    EXPECT_EQ(Pointer::PositionOf("Hand"), Pointer::PositionOf("DamagePoint"));

    pointer.Press(Pointer::PositionOf("Damage"));
    // Pressing the target and dragging far away leaves the item running; it is the release that
    // completes it.
    pointer.Drag({0, 900});
    EXPECT_TRUE(Find<KorTutorialItem>("Canvas/Damage")->IsRunning());
    pointer.Release();
    EXPECT_EQ(Message(), "More beads paint more.");

    // This step is left to code, so taps neither complete nor quit it.
    pointer.Click("Beads");
    pointer.Tap({50, 1800});
    EXPECT_EQ(Message(), "More beads paint more.");

    Find<KorTutorialItem>("Canvas/Beads")->Complete();
    EXPECT_EQ(Message(), "That is all. Have fun!");
    pointer.Click("Ok");
    EXPECT_FALSE(IsShown("Canvas/Tutorial"));
}

TEST_F(Tutorials, ATapBesideTheTargetQuitsAndReopeningBeginsAnew) {
    pointer.Click("Ok");
    pointer.Click("Beads");
    EXPECT_FALSE(IsShown("Canvas/Tutorial"));

    At("Canvas/Tutorial").SetActive(true);
    // The item is not running yet, so completing it must neither move the tutorial on nor use up
    // its step, which starts as usual after Ok.
    Find<KorTutorialItem>("Canvas/Damage")->Complete();
    EXPECT_TRUE(IsShown("Canvas/Tutorial/Info/Ok"));

    pointer.Click("Ok");
    EXPECT_TRUE(Find<KorTutorialItem>("Canvas/Damage")->IsRunning());
}

TEST_F(Tutorials, SwitchedOffInTheMiddleOfAStepCanBeBegunAgain) {
    pointer.Click("Ok");
    At("Canvas/Tutorial").SetActive(false);
    At("Canvas/Tutorial").SetActive(true);

    // No hand may be left over from the interrupted step, and the panel must be back under the
    // root with its button. The assertion stops the test here because the click below needs that
    // button.
    EXPECT_FALSE(IsShown("Canvas/Tutorial/DamagePoint/Hand"));
    ASSERT_TRUE(IsShown("Canvas/Tutorial/Info/Ok"));
    pointer.Click("Ok");
    EXPECT_FALSE(IsOkShown());
}

TEST_F(Tutorials, WaitAtAStepWhoseItemIsMissing) {
    engine::DestroyImmediate(Find<KorTutorialItem>("Canvas/Beads"));
    pointer.Click("Ok");
    // Completes the first step, but the next has no item. The controller stays with the old text
    // instead of skipping on, and can still be quit.
    pointer.Click("Damage");

    EXPECT_EQ(Message(), "Shots hit harder.");
    EXPECT_FALSE(IsOkShown());
    pointer.Click("Quit");
    EXPECT_FALSE(IsShown("Canvas/Tutorial"));
}

TEST_F(Tutorials, AStepThatCompletesAtOnceLeavesTheTextOfTheNext) {
    const auto handler = At("Canvas/Damage").AddComponent<AlreadyKnown>();
    pointer.Click("Ok");

    EXPECT_EQ(handler->Completions, 1);
    // The nested advance has already written the second text. If the first step wrote its own
    // after starting the item, it would cover it.
    EXPECT_EQ(Message(), "More beads paint more.");
}

}  // namespace
}  // namespace Korvane::Engine::Tutorial
