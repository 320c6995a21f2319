/*
 * Runs the built game as a process of its own and judges it from outside, by its output, its exit
 * code and the window it opens. Both tests start it in the same bare environment with a temporary
 * home, so the user's own settings play no part and only the display differs.
 */
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/runtime/runtime.h"
#include "support/process.h"
#include "support/temp_directory.h"

namespace {

using support::Process;
using testing::HasSubstr;

/// The game, with nothing in its environment but a home of its own, `display`, and what the leak
/// checker of a sanitizer build is told.
Process StartGame(const support::TempDirectory& home, const std::string& display) {
    const auto program = engine::Runtime::ShippedAssets() / "../../../bin/pellora";
    // The signal option restores the default handling of SIGINT, since a process started with it
    // ignored would pass that on to the game.
    std::vector<std::string> command = {"env",
                                        "--ignore-environment",
                                        "--default-signal=INT",
                                        "HOME=" + home.Path().string(),
                                        "XDG_RUNTIME_DIR=" + home.Path().string(),
                                        "DISPLAY=" + display,
                                        "ALSOFT_DRIVERS=null"};
    if (const char* leaks = std::getenv("LSAN_OPTIONS")) {
        command.push_back(std::string("LSAN_OPTIONS=") + leaks);
    }
    command.push_back(program.lexically_normal());
    return Process(command);
}

TEST(Program, SaysSoAndFailsWithoutADisplay) {
    const support::TempDirectory home;
    Process game = StartGame(home, "");

    EXPECT_THAT(game.ReadLine(), testing::Optional(HasSubstr("no display")));
    // The message must be the only line of output.
    EXPECT_EQ(game.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Wait(), 1);
}

TEST(Program, OpensAPortraitWindowAndQuitsCleanlyOnASignal) {
    const support::TempDirectory home;
    const support::VirtualDisplay display;
    // Both rounds share one home, so the second start finds whatever the first left there.
    for (const int signal : {SIGINT, SIGTERM}) {
        Process game = StartGame(home, display.Name());
        // The search waits for a visible window, for 60 seconds at most, so the signal is not sent
        // before the game has opened it.
        const Process search({"env", "DISPLAY=" + display.Name(), "timeout", "60", "xdotool",
                              "search", "--sync", "--onlyvisible", "--name", "^Pellora$",
                              "getwindowgeometry"});
        std::string geometry;
        while (const auto line = search.ReadLine()) {
            geometry += *line;
        }
        ASSERT_THAT(geometry, HasSubstr("540x960"));

        game.Send(signal);
        EXPECT_EQ(game.Wait(), 0) << signal;
    }
}

}  // namespace
