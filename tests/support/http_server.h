#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct HttpReply {
    enum class Ending {
        Whole,
        /// Promises more than the body, and hangs up.
        CutOff,
        /// Sends the body, then nothing, and never hangs up.
        Stalled,
        /// Sends the body over and over.
        Endless,
    };

    std::string Body;
    int Status = 200;
    /// Where a redirect leads.
    std::string Location;
    Ending End = Ending::Whole;
};

/// A real HTTP server on a free port of 127.0.0.1. A path that it does not serve answers 404.
class HttpServer {
public:
    HttpServer();
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Answers GETs of `path`, whatever their query, with `reply` from now on. Returns its address.
    std::string Serve(const std::string& path, HttpReply reply);

    /// Such as "http://127.0.0.1:40123/lookup" for "/lookup".
    std::string Url(std::string_view path = {}) const;

    /// The path and query of each request so far, as they were sent.
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace support
