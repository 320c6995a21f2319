/*
 * Checks how many fixed steps a picture is owed, and whether what happens to a desktop window
 * reaches components. The window test runs the loop on a virtual X display while xdotool acts from
 * outside. A component writes down what it notices, and the length of that list decides which
 * action comes next and when the loop ends.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/host/frame_pacer.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "support/process.h"
#include "support/test_runtime.h"

namespace {

using namespace engine;

TEST(FramePacer, CatchesUpWithASlowDisplayButNotWithAStall) {
    const FramePacer::Clock::time_point start;
    FramePacer pacer(start);
    const std::pair<int, int> millisecondsAndSteps[] = {
        {0, 1},    {10, 0},   {17, 1}, {35, 1}, {70, 2}, {5005, FramePacer::kMostStepsPerPicture},
        {5010, 0}, {5020, 1},
    };
    // The figures fit sixty steps a second. Between 35 and 70 ms the steps due at 50 and 66.7 ms
    // come up, so two are taken. At 5010 ms none is owed: what the stall left beyond the cap is
    // dropped, not saved.
    for (const auto& [milliseconds, steps] : millisecondsAndSteps) {
        const auto now = start + std::chrono::milliseconds(milliseconds);
        EXPECT_EQ(pacer.TakeSteps(now), steps) << milliseconds;
        EXPECT_GT(pacer.NextStep(), now);
    }
}

class Witness : public Component {
public:
    std::vector<std::string> Events;

protected:
    void HandlePause(bool isPaused) override { Events.emplace_back(isPaused ? "pause" : "resume"); }

private:
    void HandleFrame() override {
        if (Input::WasPressed(Key::F3)) {
            Events.emplace_back("key");
        }
    }
};

TEST(Window, PassesOnClicksKeysAndMinimisingAtAnySize) {
    const support::VirtualDisplay display;
    // SDL and OpenAL Soft take their drivers from the environment, so this must come before the
    // window opens.
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    Window window("Test");

    support::TestRuntime app;
    const Ref<Witness> witness = app.Add<Witness>();
    // Fitted to a height of 400, a 1080 by 1920 picture is 225 wide, with bars of 287.5. The click
    // at 450, 100 is then 780, 480 in the picture: 240 right of its centre and 480 above it, on
    // the button.
    const Ref<Button> button = app.Spawn(R"({
        "Components": {"RectTransform": {}, "Canvas": {}},
        "Children": [{"Components": {
            "RectTransform": {"AnchoredPosition": [240, 480], "Size": 60}, "Image": {}, "Button": {}
        }}]})")
                                   ->GetComponentInChildren<Button>();
    const Subscription clicks =
        button->Clicked().Subscribe([&] { witness->Events.emplace_back("click"); });

    // Each action waits for the one before to be noticed. At 800 by 400 there are bars at the
    // sides.
    const std::vector<std::string> actions[] = {
        {"windowsize", "--sync", "%1", "800", "400", "mousemove", "--window", "%1", "450", "100",
         "click", "1"},
        {"windowfocus", "--sync", "key", "F3"},
        {"windowunmap", "--sync", "windowmap"},
    };
    std::deque<support::Process> started;
    // A minute at sixty steps a second. A lost event then fails the test instead of hanging it.
    constexpr int kPatience = 60 * 60;
    window.Run(app.Runtime(), {.BeforeStep = [&] {
                   // The counts agree only once each earlier action has left its one event. The
                   // last action leaves two, so the loop runs on to four.
                   if (const std::size_t seen = witness->Events.size();
                       seen == started.size() && seen < std::size(actions)) {
                       std::vector<std::string> command{"xdotool",       "search", "--sync",
                                                        "--onlyvisible", "--name", "^Test$"};
                       command.insert(command.end(), actions[seen].begin(), actions[seen].end());
                       started.emplace_back(command);
                   }
                   return witness->Events.size() < 4 && Time::FrameCount() < kPatience;
               }});

    EXPECT_THAT(witness->Events, testing::ElementsAre("click", "key", "pause", "resume"));
}

}  // namespace
