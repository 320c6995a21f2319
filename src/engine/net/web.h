#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/async/cancellation.h"
#include "engine/async/task.h"

namespace engine {

enum class WebResult {
    Success,
    /// No whole answer came: a bad address, a refused redirect, no connection, a time-out or a
    /// body cut short.
    ConnectionError,
    /// The server answered with a status other than success.
    ProtocolError,
    /// The body is too large, or cannot be decoded.
    DataProcessingError,
};

struct WebResponse {
    WebResult Result = WebResult::ConnectionError;
    /// 0 when no status came.
    int StatusCode = 0;
    /// Empty unless the request succeeded.
    std::string Body;
    /// Empty when the request succeeded.
    std::string ErrorText;

    bool Succeeded() const { return Result == WebResult::Success; }
};

namespace Web {

inline constexpr std::size_t kMaxBodySize = std::size_t{16} * 1024 * 1024;
/// For a reply that a frame will parse as JSON, which takes seconds for a megabyte of members.
inline constexpr std::size_t kMaxJsonSize = std::size_t{64} * 1024;
inline constexpr int kDefaultTimeoutSeconds = 30;

/// Fetches an http or https address on another thread, following redirects and verifying
/// certificates. An https request follows https redirects only; one that leads elsewhere fails.
/// The time-out is real time and covers the whole exchange. A failure is a response; only
/// cancellation throws. Main thread only.
Task<WebResponse> Get(std::string url, int timeoutSeconds = kDefaultTimeoutSeconds,
                      CancellationToken token = {}, std::size_t maxBodySize = kMaxBodySize);

/// Whether a redirect from the address `from` may lead to `to`, the location that it names: an
/// https address leads only to https, an http one to http or https. A relative location keeps the
/// scheme of `from`.
bool MayRedirect(std::string_view from, std::string_view to);

/// Makes any text safe as one part of an address: all but letters, digits and "-._~" is escaped.
std::string PercentEncode(std::string_view text);

}  // namespace Web

}  // namespace engine
