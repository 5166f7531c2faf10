#pragma once

#include "engine/core/EngineSystem.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class HttpMethod { Get, Post };

// One text field of a multipart form; names may repeat.
struct FormField {
    std::string name;
    std::string value;
    bool operator==(const FormField&) const = default;
};

struct HttpHeader {
    std::string name;
    std::string value;  // empty: the header is sent with an empty value
};

// How long and how much one exchange may take. A stalled server must not hold
// a request forever: each limit ends the exchange as a transport error.
struct HttpLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    // Slower than this many bytes per second for lowSpeedSeconds aborts.
    long lowSpeedBytesPerSecond = 1;
    long lowSpeedSeconds = 15;
    std::size_t maxReplyBytes = 8u << 20;
    long maxRedirects = 3;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http or https only
    std::vector<HttpHeader> headers;
    // For a POST: the body is a multipart form of these fields, in this order
    // (empty when there are none).
    std::vector<FormField> form;
    HttpLimits limits;
};

struct HttpResponse {
    long status = 0;              // HTTP status; 0 when no reply came
    bool transportError = false;  // no complete reply (connect, time-out, reset, too big)
    bool errorStatus = false;     // a reply with status 400 or above
    std::string error;            // what went wrong, for the log
    std::string body;             // the reply's bytes as they came (never decoded)

    bool ok() const { return !transportError && !errorStatus; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
    // The body as UTF-8 text; invalid sequences become U+FFFD.
    std::string text() const;
};

struct HttpClientDef {
    // CA bundle file for TLS verification (empty: the system's).
    std::string caInfo;
};

// HTTP on the main thread without blocking a frame: transfers run inside
// libcurl's multi interface, which the engine polls once per frame
// (OnFrameBegin). Completion callbacks run on the main thread during that poll,
// never inside Send. Only http and https are spoken, also on redirects; TLS
// peers are verified. A redirect from https to plain http is refused, and so
// is one that would send a POST's form again to another host (307/308).
class HttpClient : public EngineSystem {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(HttpClientDef def = {});
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a transfer; it reaches the wire at the next poll. A request that
    // cannot be made is reported as a transport error at the next poll.
    RequestId Send(HttpRequest request, Callback callback);
    // Drops a transfer; its callback is never called.
    void Cancel(RequestId id);
    void CancelAll();
    std::size_t InFlight() const;

    // Advances every transfer and delivers the finished ones.
    void Poll();
    // Sleeps until a transfer has something to do or `ms` passed (tools and
    // tests that wait on real I/O between frames).
    void WaitForActivity(int ms);

    void OnFrameBegin() override { Poll(); }
    void OnShutdown() override;
    // False once the engine it served has shut down.
    bool attached() const { return attached_; }

    const HttpClientDef& def() const { return def_; }

    // Pure: why the redirect of a `method` request at `from` by a reply of
    // `status` to `to` (absolute) must not be followed; empty when it may.
    static std::string RedirectRefusal(HttpMethod method, long status, std::string_view from,
                                       std::string_view to);

private:
    struct Transfer;
    struct Impl;
    void Deliver(std::vector<std::unique_ptr<Transfer>>& done);

    HttpClientDef def_;
    std::unique_ptr<Impl> impl_;
    bool attached_ = true;
};

}  // namespace eng
