/*
 * Checks web requests against a local server that can redirect, stall, break off or send without
 * end. Requests run on other threads, so the fixture steps the runtime until an answer has been
 * delivered and only then reads it. Failures come back as a kind and a text in the response, while
 * a cancelled request throws when its result is read.
 */
#include <gmock/gmock.h>

#include "engine/net/web.h"
#include "support/http_server.h"
#include "support/test_runtime.h"

namespace engine {
namespace {

using Ending = support::HttpReply::Ending;

class WebThreads : public testing::Test {
protected:
    WebResponse Finish(const Task<WebResponse>& request) {
        // An ASSERT cannot be used here, because it returns without a value. A request that was
        // cancelled counts as completed too, and Result then throws.
        EXPECT_TRUE(runtime_.StepUntilThreadsDeliver([&] { return request.IsCompleted(); }));
        return request.Result();
    }

    Task<WebResponse> StartStalled(CancellationToken token = {}) {
        const auto request =
            Web::Get(server_.Serve("/slow", {.End = Ending::Stalled}), 3600, token);
        // Waits until the server has the request, so that cancelling or quitting meets one that is
        // really under way.
        EXPECT_TRUE(runtime_.StepUntilThreadsDeliver([&] { return !server_.Requests().empty(); }));
        return request;
    }

    // Declared before the runtime and so destroyed after it: the server outlives any request still
    // running.
    support::HttpServer server_;
    support::TestRuntime runtime_;
};

TEST_F(WebThreads, FollowsRedirectsToABodyOfAnyBytesUpToTheCap) {
    // Exactly as large as the cap, which must still be let through. The zeros and the last byte
    // would show up a body handled as text.
    std::string body(Web::kMaxBodySize, '\0');
    body.back() = '\xFF';
    server_.Serve("/old", {.Status = 302, .Location = server_.Serve("/new", {.Body = body})});

    const WebResponse response =
        Finish(Web::Get(server_.Url("/old?id=" + Web::PercentEncode("a.b~ &/é"))));
    EXPECT_TRUE(response.Succeeded()) << response.ErrorText;
    // Compared as a plain truth, so that a failure does not print the whole body.
    EXPECT_TRUE(response.Body == body);
    EXPECT_THAT(server_.Requests(), testing::ElementsAre("/old?id=a.b~%20%26%2F%C3%A9", "/new"));
}

TEST_F(WebThreads, ARedirectLeadsFromHttpsOnlyToHttpsAndARefusalSaysWhere) {
    // The target is resolved against the source: one with no scheme keeps https, and an address
    // inside a query does not count. In "y/z:w" the colon follows a slash and so marks no scheme.
    // Schemes are compared without regard to case.
    const std::tuple<std::string_view, std::string_view, bool> cases[] = {
        {"https://a.test/x", "https://b.test/y", true},
        {"https://a.test/x", "/y?next=http://b.test/", true},
        {"https://a.test/x", "//b.test/y", true},
        {"https://a.test/x", "http://a.test/x", false},
        {"HTTPS://a.test/x", "Http://a.test/x", false},
        {"https://a.test/x", "http:x", false},
        {"http://a.test/x", "http://b.test/y", true},
        {"http://a.test/x", "https://b.test/y", true},
        {"http://a.test/x", "y/z:w", true},
        {"http://a.test/x", "file:///etc/passwd", false},
    };
    for (const auto& [from, to, isAllowed] : cases) {
        EXPECT_EQ(Web::MayRedirect(from, to), isAllowed) << from << " to " << to;
    }

    const std::string file = "file://" + (runtime_.DataDirectory() / "secret").string();
    const std::string url = server_.Serve("/escape", {.Status = 302, .Location = file});
    const WebResponse response = Finish(Web::Get(url));
    EXPECT_EQ(response.Result, WebResult::ConnectionError);
    EXPECT_EQ(response.ErrorText, fmt::format("Refused the redirect from {} to {}", url, file));
}

TEST_F(WebThreads, ReportsEachFailureByItsKindAndWithNoBody) {
    const std::string file = "file://" + (runtime_.DataDirectory() / "secret").string();
    // The file exists, so its cases fail by refusal and not because nothing was there to read. The
    // empty body below then shows that none of it got out.
    support::WriteFile(runtime_.DataDirectory() / "secret", "secret");
    const std::pair<std::string, WebResult> cases[] = {
        {server_.Url("/missing"), WebResult::ProtocolError},
        {server_.Serve("/broken", {.Body = "Oops", .Status = 500}), WebResult::ProtocolError},
        {server_.Serve("/cut", {.Body = "Half", .End = Ending::CutOff}),
         WebResult::ConnectionError},
        {server_.Serve("/loop", {.Status = 302, .Location = "/loop"}), WebResult::ConnectionError},
        {server_.Serve("/escape", {.Status = 302, .Location = file}), WebResult::ConnectionError},
        {file, WebResult::ConnectionError},
        {"", WebResult::ConnectionError},
        {server_.Serve("/huge", {.Body = std::string(65536, 'x'), .End = Ending::Endless}),
         WebResult::DataProcessingError},
    };
    for (const auto& [url, result] : cases) {
        const WebResponse response = Finish(Web::Get(url));
        EXPECT_EQ(response.Result, result) << url;
        EXPECT_EQ(response.Body, "") << url;
        EXPECT_NE(response.ErrorText, "") << url;
    }
}

TEST_F(WebThreads, GivesUpOnASilentServerAtTheTimeOut) {
    const std::string url = server_.Serve("/slow", {.Body = "Wait", .End = Ending::Stalled});
    EXPECT_EQ(Finish(Web::Get(url, 1)).Result, WebResult::ConnectionError);
}

TEST_F(WebThreads, CancellingEndsTheWait) {
    CancellationSource source;
    const auto request = StartStalled(source.Token());
    source.Cancel();
    EXPECT_THROW(Finish(request), CancelledError);
}

TEST_F(WebThreads, QuittingDoesNotWaitForTheServer) {
    const auto request = StartStalled();
    runtime_.Quit();
    // The server is still stalled, so had Quit waited for it, this line would not be reached until
    // the hour was up.
    EXPECT_FALSE(request.IsCompleted());
}

}  // namespace
}  // namespace engine
