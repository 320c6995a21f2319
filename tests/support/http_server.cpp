/*
 * Runs an httplib server on its own thread and answers GETs from a table of replies that tests may
 * change while it runs. Worker threads and the test share the table and the request log, both
 * under one mutex. The constructor returns once the server can be stopped, and the destructor
 * first frees stalled replies, then stops and joins.
 */
#include "support/http_server.h"

#include <cstdlib>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace support {

namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

}  // namespace

struct HttpServer::State {
    httplib::Server Server;
    std::thread Listener;
    int Port = 0;
    std::promise<void> Closing;
    // Each reply copies this shared future, so one signal wakes every stalled reply.
    std::shared_future<void> Closed = Closing.get_future();

    std::mutex Mutex;
    std::map<std::string, HttpReply> Replies;
    std::vector<std::string> Requests;

    HttpReply ReplyTo(const httplib::Request& request) {
        const std::scoped_lock lock(Mutex);
        // Logged before the lookup, so a request answered with 404 counts too.
        Requests.push_back(request.target);
        const auto reply = Replies.find(request.path);
        // Returns a copy, so that sending, which may stall, happens without the lock.
        return reply == Replies.end() ? HttpReply{.Status = 404} : reply->second;
    }

    void Send(const HttpReply& reply, httplib::Response& response) const {
        response.status = reply.Status;
        if (!reply.Location.empty()) {
            response.set_header("Location", reply.Location);
        }
        if (reply.End == HttpReply::Ending::Whole) {
            response.set_content(reply.Body, kContentType);
            return;
        }
        response.set_chunked_content_provider(
            kContentType, [reply, closed = Closed](std::size_t /*sent*/, httplib::DataSink& sink) {
                // An empty chunk would end the body in good order.
                const bool isOpen =
                    reply.Body.empty() || sink.write(reply.Body.data(), reply.Body.size());
                if (reply.End == HttpReply::Ending::Stalled) {
                    closed.wait();
                }
                // Returning false makes httplib drop the connection without the closing chunk,
                // which is how CutOff and a released Stalled reply end. Endless returns true and
                // is called again until a write fails.
                return isOpen && reply.End == HttpReply::Ending::Endless;
            });
    }
};

HttpServer::HttpServer() : state_(std::make_unique<State>()) {
    // Requests must come straight here, also where the environment names a proxy.
    ::setenv("no_proxy", kHost, 1);

    State& state = *state_;
    // The captured reference stays good because State lives on the heap until the listener has
    // been joined.
    state.Server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Send(state.ReplyTo(request), response);
    });
    state.Port = state.Server.bind_to_any_port(kHost);
    if (state.Port < 0) {
        throw std::runtime_error("No port is free for the test server.");
    }
    // The server asks for its workers once it runs, and only from then on can it be stopped.
    const auto running = std::make_shared<std::promise<void>>();
    state.Server.new_task_queue = [running] {
        running->set_value();
        // httplib takes ownership of the raw pointer and deletes the pool itself.
        return std::make_unique<httplib::ThreadPool>(4).release();
    };
    const std::future<void> isRunning = running->get_future();
    state.Listener = std::thread([&state] { state.Server.listen_after_bind(); });
    isRunning.wait();
}

HttpServer::~HttpServer() {
    // This has to come first: a stalled worker waits for it, and the join would otherwise never
    // return.
    state_->Closing.set_value();
    state_->Server.stop();
    state_->Listener.join();
}

std::string HttpServer::Serve(const std::string& path, HttpReply reply) {
    const std::scoped_lock lock(state_->Mutex);
    state_->Replies.insert_or_assign(path, std::move(reply));
    return Url(path);
}

std::string HttpServer::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", kHost, state_->Port, path);
}

std::vector<std::string> HttpServer::Requests() const {
    const std::scoped_lock lock(state_->Mutex);
    return state_->Requests;
}

}  // namespace support
