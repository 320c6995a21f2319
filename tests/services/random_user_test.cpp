/*
 * Fetches random user pictures over HTTP from a server inside the test, and picks them from local
 * sprites without one. Both controllers run a coroutine that repeats: deliver a picture or an
 * error, wait, go round again. The HTTP tests collect what the callbacks hear in one list and swap
 * the server's replies between cycles. Cancelling by flag and destroying the client are checked as
 * two separate ways to end a routine.
 */
#include <gmock/gmock.h>

#include "engine/assets/application.h"
#include "engine/assets/assets.h"
#include "services/random_user/kor_local_random_user_controller.h"
#include "services/random_user/kor_random_user_api_rest_client.h"
#include "support/http_server.h"
#include "support/test_runtime.h"

namespace {

using Korvane::RandomUserApi::kNoWait;
using Korvane::RandomUserApi::KorLocalRandomUserController;
using Korvane::RandomUserApi::KorRandomUserApiRestClient;
using testing::ElementsAre;
using testing::HasSubstr;

// The address goes into the JSON unescaped, so it must hold no quotes or backslashes.
std::string UserWithPicture(const std::string& url) {
    return R"({"results": [{"name": "Ada", "picture": {"large": ")" + url + R"("}}], "info": {}})";
}

class RandomUserThreads : public testing::Test {
protected:
    RandomUserThreads() {
        engine::Application::Current().Settings["RandomUserUrl"] = server.Url();
        const std::vector<std::uint8_t> png = engine::Bitmap(5, 4).EncodePng();
        // The inner Serve runs first, because the user reply has to contain the address of the
        // picture. A plain fetch therefore makes two requests, /api and then /png, and yields
        // "5x4".
        server.Serve("/api", {UserWithPicture(server.Serve("/png", {{png.begin(), png.end()}}))});
    }

    // The routine belongs to a new component, not to the client, so the client can be destroyed
    // while the routine is still running. Pictures are noted by size and errors by text, in one
    // list.
    engine::RoutineHandle Start(float waitSeconds) {
        return engine::StartRoutine(
            *runtime.Add<KorLocalRandomUserController>(),
            client->GetRandomUserPictureCoroutine(
                [this](engine::Ref<engine::Texture> texture) {
                    heard.push_back(fmt::format("{}x{}", texture->Width(), texture->Height()));
                },
                [this](const std::string& error) { heard.push_back(error); }, waitSeconds));
    }

    /// What the next cycle hands over. No frame runs after it, so the one after has not yet asked.
    std::string Next() {
        runtime.StepUntilThreadsDeliver([&] { return !heard.empty(); });
        // If the wait runs out, "nothing" is returned and the caller's comparison fails, where
        // front() on an empty vector would be undefined.
        return heard.empty() ? "nothing" : std::exchange(heard, {}).front();
    }

    // Declared first, the server is destroyed last, after the runtime and the client that ask it.
    support::HttpServer server;
    std::unique_ptr<KorRandomUserApiRestClient> client =
        std::make_unique<KorRandomUserApiRestClient>();
    support::TestRuntime runtime;
    std::vector<std::string> heard;
};

TEST_F(RandomUserThreads, EachCycleGivesAPictureOrAnErrorAndTheNextFollows) {
    const std::filesystem::path jpeg = engine::Assets::Locate("data/red_3x2.jpg").value();
    const std::pair<support::HttpReply, std::string> cases[] = {
        {{"", 503}, "503"},
        {{"<html>"}, "/api"},
        {{UserWithPicture(server.Url("/png")) + std::string(100'000, ' ')}, "too large"},
        {{R"({"results": []})"}, "no user"},
        {{UserWithPicture(server.Url("/missing"))}, "404"},
        {{UserWithPicture(server.Serve("/text", {"no picture"}))}, "/text"},
        {{UserWithPicture("file://" + jpeg.string())}, "Unsupported protocol"},
        {{UserWithPicture(server.Serve("/jpeg", {support::ReadFile(jpeg)}))}, "3x2"},
    };
    Start(0.25f);
    EXPECT_EQ(Next(), "5x4");
    for (const auto& [reply, outcome] : cases) {
        server.Serve("/api", reply);
        EXPECT_THAT(Next(), HasSubstr(outcome)) << reply.Body.substr(0, 80);
    }
}

TEST_F(RandomUserThreads, CancellingDropsThePictureUnderWay) {
    const engine::RoutineHandle routine = Start(kNoWait);
    // The flag does not call back a cycle under way: both requests still reach the server, and the
    // picture is dropped at the end instead of being delivered.
    client->IsGetRandomUserPictureCoroutineCancelled = true;
    ASSERT_TRUE(runtime.StepUntilThreadsDeliver([&] { return !routine.IsRunning(); }));
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_THAT(server.Requests(), ElementsAre("/api", "/png"));

    Start(kNoWait);
    EXPECT_EQ(Next(), "5x4") << "a new routine clears the flag";
}

TEST_F(RandomUserThreads, AClientThatGoesEndsItsRoutineWithNothingMore) {
    const std::pair<std::string_view, float> moments[] = {{"while it fetches", kNoWait},
                                                          {"while it waits", 0.25f}};
    for (const auto& [moment, waitSeconds] : moments) {
        client = std::make_unique<KorRandomUserApiRestClient>();
        const std::size_t asked = server.Requests().size();
        const engine::RoutineHandle routine = Start(waitSeconds);
        // With a wait, the first picture is taken here so that the client goes during the pause.
        // Without one, it goes while the first fetch is still under way.
        if (waitSeconds != kNoWait) {
            EXPECT_EQ(Next(), "5x4");
        }
        client.reset();
        ASSERT_TRUE(runtime.StepUntilThreadsDeliver([&] { return !routine.IsRunning(); }))
            << moment;
        EXPECT_THAT(heard, testing::IsEmpty()) << moment;
        // One cycle makes at most two requests, /api and /png, so more than that means the routine
        // went round again.
        EXPECT_LE(server.Requests().size(), asked + 2) << moment << ": a second cycle began";
    }
}

TEST(LocalRandomUser, PicksAmongItsAvatarsAtItsPaceUntilCancelled) {
    support::TestRuntime runtime;
    const auto controller = runtime.Add<KorLocalRandomUserController>();
    std::map<const engine::Sprite*, int> picks;
    const auto start = [&](float waitSeconds) {
        const auto count = [&](engine::Ref<engine::Sprite> sprite) { ++picks[sprite.Get()]; };
        return engine::StartRoutine(
            *controller, controller->GetRandomUserPictureCoroutine(count, {}, waitSeconds));
    };
    EXPECT_FALSE(start(0.25f).IsRunning()) << "there is nothing to pick";

    controller->Avatars = {engine::Assets::Create<engine::Sprite>(),
                           engine::Assets::Create<engine::Sprite>()};
    const engine::RoutineHandle routine = start(0.25f);
    // The first pick comes at once and one follows each 0.25 s, the last at 4.75 s: 19 + 1 = 20
    // picks. 4.9 s stops short of the next at 5 s.
    runtime.Advance(4.9f);
    ASSERT_EQ(picks.size(), 2);
    EXPECT_EQ(picks.begin()->second + picks.rbegin()->second, 20);

    // The two routines share one controller and its flag, so setting it once has to end both. The
    // 0.25 s let the waiting one wake and see it.
    const engine::RoutineHandle restless = start(kNoWait);
    controller->IsGetRandomUserPictureCoroutineCancelled = true;
    runtime.Advance(0.25f);
    EXPECT_FALSE(routine.IsRunning() || restless.IsRunning());
}

}  // namespace
