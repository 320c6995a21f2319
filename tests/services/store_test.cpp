/*
 * Checks version parsing, then the store checks that compare the running version with the one a
 * store reports. The Android path is driven by spawning the API component and waiting for a
 * message or a log line; the iOS look-up is called directly and awaited. A local server plays the
 * store with good, broken, oversized and unfinished replies. When no usable version arrives, the
 * running version 1.4.1 is reported as the latest.
 */
#include <gmock/gmock.h>

#include "core/messaging/kor_message_bus.h"
#include "services/register_types.h"
#include "services/store/kor_ios_store_app_version_api.h"
#include "services/store/kor_store_app_version_api.h"
#include "services/store/kor_store_app_version_events.h"
#include "support/http_server.h"
#include "support/test_runtime.h"

namespace {

namespace Web = Korvane::Engine::Web;
using Ending = support::HttpReply::Ending;
using testing::ElementsAre;
using testing::IsEmpty;
using Web::API::Store::Events::KorStoreAppVersionEvents;
using Web::API::Store::Model::AppVersion;

TEST(AppVersion, ParsesTwoToFourNumbersAndOrdersThem) {
    // Each entry must rank strictly below the next. A missing number ranks below a zero, so 1.4 <
    // 1.4.0, and numbers compare by value, so 1.4.2 < 1.10. 2147483647 is the largest 32-bit
    // signed integer, and one more is refused below. ToString keeps the count of numbers that was
    // parsed.
    const std::string rising[] = {"0.9",   "1.4",  "1.4.0",       "1.4.0.0",
                                  "1.4.2", "1.10", "2147483647.0"};
    for (std::size_t i = 1; i < std::size(rising); ++i) {
        EXPECT_LT(AppVersion::Parse(rising[i - 1]), AppVersion::Parse(rising[i])) << rising[i];
        EXPECT_EQ(AppVersion::Parse(rising[i]).ToString(), rising[i]);
    }
    for (const char* text :
         {"", "1", "1.", ".1", "1..2", "1.2.3.4.5", "1.2.3.4.", "1.-2", "1.2b", "2147483648.0"}) {
        EXPECT_THROW(AppVersion::Parse(text), engine::FormatError) << text;
    }
}

class StoreThreads : public testing::Test {
protected:
    StoreThreads() {
        application.Version = "1.4.1";
        application.Settings["AndroidStoreUrl"] = server.Url();
        application.Settings["IosStoreUrl"] = server.Url();
        Hear<KorStoreAppVersionEvents::OnLatest>("latest");
        Hear<KorStoreAppVersionEvents::OnUpdate>("update");
    }

    template <class Message>
    void Hear(const char* name) {
        // The name is captured as a pointer, which holds because the callers pass string literals.
        listening.Add(Korvane::Reactive::KorMessageBus::OnEvent<Message>().Subscribe(
            [this, name](const Message& message) {
                outcomes.push_back(fmt::format("{} {} {}", name, message.ApplicationIdentifier(),
                                               message.Version().ToString()));
            }));
    }

    /// What a new check publishes or logs.
    std::vector<std::string> Check(const std::string& identifier = "app") {
        // Doubled braces are fmt's escape for single ones. The identifier is pasted in as it is,
        // so it must be valid inside a JSON string. A new component is spawned for each check.
        runtime.Spawn(fmt::format(
            R"({{"Components": {{"KorStoreAppVersionApi": {{"ApplicationIdentifier": "{}"}}}}}})",
            identifier));
        // The condition also moves log lines into outcomes each time it runs. A check that finds
        // an older version publishes no message, so its log line is what ends the wait.
        runtime.StepUntilThreadsDeliver([&] {
            std::ranges::copy(runtime.TakeLog(engine::LogLevel::Info),
                              std::back_inserter(outcomes));
            return !outcomes.empty();
        });
        return std::exchange(outcomes, {});
    }

    support::HttpServer server;
    support::TestRuntime runtime{Korvane::RegisterServicesTypes};
    engine::Application& application = engine::Application::Current();
    engine::CompositeDisposable listening;
    std::vector<std::string> outcomes;
};

TEST_F(StoreThreads, ComparesThePagesFirstVersionAndFallsBackOnAnyFailure) {
    // 9.0.0 would be an update on a page that is accepted, so an answer of 1.4.1 proves the page
    // was rejected.
    const std::string newer = R"(x[["9.0.0"]]x)";
    const std::string fallback = "latest app 1.4.1";
    const std::pair<support::HttpReply, std::string> cases[] = {
        {{R"(<p>[["1.4.1"]],[["2.0.0"]])"}, "latest app 1.4.1"},
        {{"[[\"1.9\"]]\n\xff\xc3[[\"1.4.1.0\"]]"}, "update app 1.4.1.0"},
        {{R"([["1.4.0"]])"}, "Current version '1.4.1' is greater than latest version '1.4.0'."},
        {{""}, fallback},
        {{std::string("\0\xfe[[\"", 5)}, fallback},
        {{R"([["1.99999999999.0"]])"}, fallback},
        {{newer, 404}, fallback},
        {{std::string(2'000'000, ' ') + newer}, "update app 9.0.0"},
        {{std::string(5'000'000, ' ') + newer}, fallback},
        {{.Body = newer, .End = Ending::CutOff}, fallback},
        {{.Body = newer + std::string(65536, '['), .End = Ending::Endless}, fallback},
    };
    for (const auto& [reply, outcome] : cases) {
        server.Serve("/store/apps/details", reply);
        EXPECT_THAT(Check(), ElementsAre(outcome)) << reply.Body.substr(0, 40);
    }
}

TEST_F(StoreThreads, APageThatNeverEndsTimesOutWhileFramesGoOn) {
    server.Serve("/store/apps/details", {.Body = R"([["9.0.0"]])", .End = Ending::Stalled});
    EXPECT_THAT(Check(), ElementsAre("latest app 1.4.1"));
    // More than ten frames ran during the check, so waiting for the page does not block the main
    // loop.
    EXPECT_GT(engine::Time::FrameCount(), 10);
}

TEST_F(StoreThreads, EscapesTheIdentifierAndAsksNothingWhenOfflineOrWithoutAnAddress) {
    // Unescaped, the & would start another parameter and the # would cut off the rest. Three
    // checks leave this one request in the server's list, so the later two asked nothing.
    Check("a b&c#d");
    application.IsInternetReachable = false;
    EXPECT_THAT(Check(""), ElementsAre("latest com.korvane.pellora 1.4.1"));
    application.IsInternetReachable = true;
    application.Settings["AndroidStoreUrl"] = "";
    EXPECT_THAT(Check(), ElementsAre("latest app 1.4.1"));
    EXPECT_THAT(server.Requests(), ElementsAre("/store/apps/details?id=a%20b%26c%23d"));
}

TEST_F(StoreThreads, ARunningVersionThatDoesNotParseStopsTheCheck) {
    application.Version = "beta";
    // The component is added directly because Check waits for a message or an info line, and this
    // failure gives an error instead.
    runtime.Add<Web::Api::Store::KorStoreAppVersionApi>();
    EXPECT_THAT(runtime.TakeErrors(), ElementsAre(testing::HasSubstr("'beta' is not a version")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(StoreThreads, TheIosLookUpReadsTheFirstResult) {
    // The first result wins, so 2.1 is taken and not 3.0. A resultCount of 0 outweighs an entry
    // that is present, and a count of 1 does not help an empty list. The padded reply is valid
    // JSON but too long: the limit here is below the one for store pages.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"resultCount": 2, "results": [{"version": "2.1", "x": 1}, {"version": "3.0"}]})",
         "2.1"},
        {R"({"resultCount": 0, "results": [{"version": "2.1"}]})", "1.4.1"},
        {R"({"resultCount": 1, "results": []})", "1.4.1"},
        {R"({"resultCount": 1, "results": [{"version": "two"}]})", "1.4.1"},
        {std::string(100'000, ' ') + R"({"resultCount": 1, "results": [{"version": "2.1"}]})",
         "1.4.1"},
        {"<html>", "1.4.1"},
    };
    for (const auto& [body, version] : cases) {
        server.Serve("/lookup", {body});
        // The API object is a temporary that is gone after this statement, so the task it returns
        // must not depend on it.
        const auto lookUp = Web::Api::Store::Platform::Ios::KorIosStoreAppVersionApi().Get("app");
        ASSERT_TRUE(runtime.StepUntilThreadsDeliver([&] { return lookUp.IsCompleted(); }));
        EXPECT_EQ(lookUp.Result().Version().ToString(), version) << body.substr(0, 80);
    }
    EXPECT_EQ(server.Requests().front(), "/lookup?bundleId=app");
}

}  // namespace
