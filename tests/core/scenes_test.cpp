/*
 * Checks how often and when a timed invoker calls its scene loader. Each case spawns an object
 * with a counting loader and the invoker, advances a fresh runtime, and compares the number of
 * calls.
 */
#include <gmock/gmock.h>

#include "core/register_types.h"
#include "core/scenes/kor_scene_invoker_after_seconds.h"
#include "support/test_runtime.h"

namespace Korvane::Engine::SceneManagement {
namespace {

struct CountingLoader : KorSceneLoaderBase {
    void Load() override { ++Calls; }
    int Calls = 0;
};

TEST(SceneInvoker, CallsItsLoaderOncePerFlagAfterSecondsOfGameTime) {
    struct Case {
        std::string_view Fields;
        float TimeScale;
        float Seconds;
        int Calls;
    };
    // Zero and negative delays fire within one frame, and a stopped game clock holds the call
    // back. Starting is on and creation off by default, so turning creation on gives two calls.
    const Case cases[] = {
        {R"("seconds": 0)", 1.0f, 1.0f / 60.0f, 1},
        {R"("seconds": -1)", 1.0f, 1.0f / 60.0f, 1},
        {R"("seconds": 2)", 0.0f, 10.0f, 0},
        {R"("seconds": 2, "initializeOnCreate": true)", 1.0f, 2.1f, 2},
        {R"("seconds": 2, "initializeOnStart": false)", 1.0f, 5.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fields);
        support::TestRuntime runtime([](engine::TypeRegistry& types) {
            RegisterCoreTypes(types);
            types.Add<CountingLoader>();
        });
        engine::Time::SetScale(c.TimeScale);
        // Doubled braces come out as single ones. The loader reference "." names the object
        // itself, which is why both components sit together.
        const auto object = runtime.Spawn(fmt::format(
            R"({{"Components": {{"CountingLoader": {{}},
                "KorSceneInvokerAfterSeconds": {{"sceneLoader": ".", {}}}}}}})",
            c.Fields));

        runtime.Advance(c.Seconds);

        EXPECT_EQ(object->GetComponent<CountingLoader>()->Calls, c.Calls);
    }
}

}  // namespace
}  // namespace Korvane::Engine::SceneManagement
