/*
 * Fetches web addresses with libcurl on a background thread and hands the answer back to a waiting
 * coroutine. Get creates a PendingRequest, whose job calls Fetch; that runs one Transfer and turns
 * its outcome into a WebResponse. The dispatcher then stores the response in a slot shared by the
 * job and the request, and Get waits for that slot to fill. Cancelling destroys the
 * PendingRequest, which asks the transfer to stop.
 */
#include "engine/net/web.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/async/dispatcher.h"

namespace engine::Web {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
// Only an upper limit on one wait: network activity or the wake-up in Run ends it sooner.
constexpr int kLongestPollMilliseconds = 1000;

/// The scheme of an address, in lower case. A relative address has none: no letter that starts a
/// run of scheme characters up to its first colon.
std::string SchemeOf(std::string_view url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) {
        return {};
    }
    std::string scheme;
    for (const char c : url.substr(0, colon)) {
        const bool isLetter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        const bool isLater =
            std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
        if (!isLetter && (scheme.empty() || !isLater)) {
            return {};
        }
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return scheme;
}

/// The value of a "Location" header line, without the blanks and line end around it.
std::optional<std::string_view> LocationIn(std::string_view line) {
    constexpr std::string_view kName = "location:";
    if (line.size() < kName.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kName.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(line[i])) != kName[i]) {
            return std::nullopt;
        }
    }
    constexpr std::string_view kBlanks = " \t\r\n";
    line.remove_prefix(kName.size());
    // For a blank value the search gives npos, which min cuts to the length; the next line then
    // computes npos + 1 = 0 and removes nothing. " /a\r\n" becomes "/a". The trimming matters to
    // SchemeOf, which would take an address with a leading blank for a relative one.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    line.remove_suffix(line.size() - (line.find_last_not_of(kBlanks) + 1));
    return line;
}

/// One request, from its first byte to its last.
class Transfer {
public:
    Transfer(const std::string& url, int timeoutSeconds, std::size_t maxBodySize)
        : maxBodySize_(maxBodySize) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // Each redirect is checked as its header comes; this only backs that up.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, SchemeOf(url) == "https" ? "https" : kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // curl takes 0 as no time limit.
        Set(CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        // Or a time-out would still wait for a name look-up that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Keeps curl from using signals for time-outs, which do not mix with running on a worker
        // thread.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ACCEPT_ENCODING, "");
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // curl keeps this address for its callbacks, so the object must stay where it is; that is
        // why copying is deleted.
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        Set(CURLOPT_HEADERDATA, this);
        curl_multi_add_handle(driver_.get(), request_.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The request has to leave the driver before either is cleaned up, and a destructor's body
    // runs before its members are destroyed.
    ~Transfer() { curl_multi_remove_handle(driver_.get(), request_.get()); }

    WebResponse Run(const std::stop_token& stop) {
        // curl_multi_wakeup may be called from another thread, so a stop cuts the poll short. The
        // callback is unregistered when Run returns and cannot reach a destroyed driver.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(driver_.get()); });
        int running = 0;
        while (curl_multi_perform(driver_.get(), &running) == CURLM_OK && running > 0 &&
               !stop.stop_requested()) {
            curl_multi_poll(driver_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
        }
        int remaining = 0;
        // There is a message only when the transfer has ended by itself. After a stop or a driver
        // error there is none, and the abort code takes its place.
        const CURLMsg* outcome = curl_multi_info_read(driver_.get(), &remaining);
        return ToResponse(outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK);
    }

private:
    // curl_easy_setopt is variadic and converts nothing, so numbers must be passed as long, not
    // int.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(request_.get(), option, value);
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& self = *static_cast<Transfer*>(target);
        // body_ never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and
        // 90 bytes held, 10 more fit and 11 do not. Returning less than count makes curl end with
        // CURLE_WRITE_ERROR.
        if (count > self.maxBodySize_ - self.body_.size()) {
            return 0;
        }
        self.body_.append(bytes, count);
        return count;
    }

    /// Ends the transfer at a redirect that may not be followed, before anything is sent to it.
    static std::size_t ReceiveHeader(char* bytes, std::size_t /*one*/, std::size_t count,
                                     void* target) {
        auto& self = *static_cast<Transfer*>(target);
        const std::optional<std::string_view> location = LocationIn({bytes, count});
        if (!location) {
            return count;
        }
        long status = 0;
        char* url = nullptr;
        curl_easy_getinfo(self.request_.get(), CURLINFO_RESPONSE_CODE, &status);
        // This is the address of the current hop, not the first one, so each step of a redirect
        // chain is judged against the one before it.
        curl_easy_getinfo(self.request_.get(), CURLINFO_EFFECTIVE_URL, &url);
        const std::string_view from = url ? url : "";
        // A Location header may also come with other statuses, such as 201, where it leads nowhere
        // and is let through.
        if (status >= 300 && status <= 399 && !MayRedirect(from, *location)) {
            self.refusal_ = fmt::format("Refused the redirect from {} to {}", from, *location);
            return 0;
        }
        return count;
    }

    // The refusal is tested first because a refused redirect also ends in CURLE_WRITE_ERROR and
    // would be reported as a body that is too large. Branches that set no Result leave it at
    // ConnectionError. The body is handed over only on success, so a partial one is dropped.
    WebResponse ToResponse(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &status);
        WebResponse response{.StatusCode = static_cast<int>(status)};
        if (!refusal_.empty()) {
            response.ErrorText = std::move(refusal_);
        } else if (code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING) {
            response.Result = WebResult::DataProcessingError;
            response.ErrorText = "The body is too large or cannot be decoded";
        } else if (code != CURLE_OK) {
            response.ErrorText = curl_easy_strerror(code);
        } else if (status < 200 || status > 299) {
            response.Result = WebResult::ProtocolError;
            response.ErrorText = fmt::format("HTTP status {}", status);
        } else {
            response.Result = WebResult::Success;
            response.Body = std::move(body_);
        }
        return response;
    }

    // Declared before request_ and therefore destroyed after it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver_{curl_multi_init(), &curl_multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> request_{curl_easy_init(), &curl_easy_cleanup};
    std::size_t maxBodySize_;
    std::string body_;
    /// Why a redirect was not followed, if one was not.
    std::string refusal_;
};

WebResponse Fetch(const std::string& url, int timeoutSeconds, std::size_t maxBodySize,
                  const std::stop_token& stop) {
    // Left until now because it loads the TLS library, which a launch with no request never needs.
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) {
        return {.ErrorText = curl_easy_strerror(setUp)};
    }
    return Transfer(url, timeoutSeconds, maxBodySize).Run(stop);
}

/// Runs a transfer for as long as somebody waits for it.
class PendingRequest {
public:
    // The job captures copies and the shared slot, never this, so it may outlive the request.
    // response_ must be declared before worker_, because the job's captures read it while worker_
    // is being initialised.
    PendingRequest(const std::string& url, int timeoutSeconds, std::size_t maxBodySize)
        : worker_(RunInBackground([url, timeoutSeconds, maxBodySize, slot = response_,
                                   dispatcher = Dispatcher::Main()](const std::stop_token& stop) {
              dispatcher.Post(
                  [slot, response = Fetch(url, timeoutSeconds, maxBodySize, stop)]() mutable {
                      *slot = std::move(response);
                  });
          })) {}
    PendingRequest(const PendingRequest&) = delete;
    PendingRequest& operator=(const PendingRequest&) = delete;
    // Asks for a stop without waiting. A response that still arrives goes into the slot that the
    // job keeps alive.
    ~PendingRequest() { worker_.request_stop(); }

    std::optional<WebResponse>& Response() const { return *response_; }

private:
    std::shared_ptr<std::optional<WebResponse>> response_ =
        std::make_shared<std::optional<WebResponse>>();
    std::stop_source worker_;
};

// Spelled out as ranges because std::isalnum depends on the locale.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

bool MayRedirect(std::string_view from, std::string_view to) {
    const std::string scheme = SchemeOf(to);
    return scheme.empty() || scheme == "https" || (scheme == "http" && SchemeOf(from) == "http");
}

Task<WebResponse> Get(std::string url, int timeoutSeconds, CancellationToken token,
                      std::size_t maxBodySize) {
    const PendingRequest request(url, timeoutSeconds, maxBodySize);
    // The request lives in the coroutine's frame, so a cancellation thrown here destroys it and
    // stops the transfer.
    co_await Until([&request] { return request.Response().has_value(); }, token);
    co_return std::move(request.Response()).value();
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // Works byte by byte: a space gives %20, and a two-byte UTF-8 letter C3 A9 gives
            // %C3%A9. Without the cast, bytes above 7F could be negative and print a minus sign.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace engine::Web
