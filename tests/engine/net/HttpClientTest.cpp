/*
 * Runs the HTTP client against a small server on the loopback address and checks what a caller
 * gets: bodies, headers, error flags, redirects, limits, cancellation and the time of delivery. A
 * request is started with Send, and its callback runs later from Poll, called by the test, a
 * helper or the engine's frame. Two server routes hold their reply back until the server is
 * released, which gives the timeout and cancel tests a transfer that cannot finish by itself.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "support/HttpWait.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>

namespace {

using eng::HttpClient;
using eng::HttpMethod;
using eng::HttpRequest;
using eng::HttpResponse;
using testing_support::Fetch;
using testing_support::PollUntil;

// A loopback server with one route per behaviour the client must handle.
class LoopbackServer {
public:
    // Registers the routes, then binds, then starts the thread. Handlers run off the test's
    // thread, so state they share with it is atomic or under the mutex; port_ needs neither
    // because it is set before listening begins.
    LoopbackServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        // Answers the parts as "name=value;" in the order they came.
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res,
                                     const httplib::ContentReader& reader) {
            // Counted on arrival, so a test can show that a refused redirect never delivered its
            // form here.
            ++forms_;
            std::string out = req.is_multipart_form_data() ? "multipart:" : "other:";
            reader(
                [&](const httplib::MultipartFormData& part) {
                    // At the first part the text still ends in the colon of its prefix, so no
                    // separator is written.
                    if (out.back() != ':') out += ';';
                    out += part.name + "=";
                    return true;
                },
                [&](const char* d, size_t n) {
                    // A value may arrive in several pieces, so each is appended. An empty value
                    // leaves just "Empty=".
                    out.append(d, n);
                    return true;
                });
            res.set_content(out, "text/plain");
        });
        // 307 to a path on this server, given as "here" or under another
        // host name ("localhost" for 127.0.0.1).
        server_.Post(R"(/repost/(here|elsewhere))", [this](const httplib::Request& req,
                                                           httplib::Response& res) {
            // Both names mean this machine, so a form wrongly sent on to the other name can still
            // reach /form and be counted.
            std::string host = req.matches[1] == "here" ? "127.0.0.1" : "localhost";
            res.set_redirect("http://" + host + ":" + std::to_string(port_) + "/form", 307);
        });
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("status body", "text/plain");
        });
        server_.Get(R"(/redirect/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // Counts down: /redirect/3 leads to /redirect/2, /redirect/1 and then /text, which is
            // three redirects.
            int n = std::stoi(req.matches[1]);
            res.set_redirect(n > 1 ? "/redirect/" + std::to_string(n - 1) : "/text");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server_.Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.matches[1]), 'x'),
                            "application/octet-stream");
        });
        server_.Get("/gzip", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(eng::Gzip::Compress("packed"), "application/octet-stream");
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            // The reply is sent only after the handler returns, so the client receives nothing at
            // all while this waits.
            WaitForRelease();
            res.set_content("late", "text/plain");
        });
        // Headers and one byte, then nothing.
        server_.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
            // The provider is called again with the bytes written so far as its offset: the first
            // call sends one byte, the second, at offset 1, holds back.
            res.set_chunked_content_provider("text/plain",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 if (offset == 0) return sink.write("x", 1);
                                                 WaitForRelease();
                                                 return false;
                                             });
        });
        server_.Get("/reset", [](const httplib::Request&, httplib::Response& res) {
            // Returning false aborts the chunked body, so the client sees headers but no proper
            // end of the reply.
            res.set_chunked_content_provider("text/plain",
                                             [](size_t, httplib::DataSink&) { return false; });
        });
        // The system picks a free port, so servers in different tests do not clash.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A test may send a request or destroy the server straight away, so the constructor
        // returns only once the server is running.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        // Has to come before stopping: a handler still waiting would hold up the shutdown for as
        // long as 20 s. The join comes last, as the thread ends only when listening stops.
        Release();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int formsReceived() const { return forms_; }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        cv_.notify_all();
    }

private:
    void WaitForRelease() {
        std::unique_lock lock(mutex_);
        // The predicate makes a release that came before the wait count as well. The 20 s cap ends
        // the wait if no release comes.
        cv_.wait_for(lock, std::chrono::seconds(20), [this] { return released_; });
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable cv_;
    // Guarded by mutex_ and never reset, so after one release the blocking routes no longer wait.
    bool released_ = false;
    std::atomic<int> forms_{0};
};

HttpRequest Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Lets the system choose a port, reads it back and closes the socket without listening, so a
// connection to that port should be refused.
int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, which leaves the port at 0, the value that asks the system to choose one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class HttpClientTest : public ::testing::Test {
protected:
    LoopbackServer server;
    // Declared after the server and so destroyed before it, which ends the client's transfers
    // while the server still exists.
    HttpClient client;
};

TEST_F(HttpClientTest, GetGivesBodyAsBytesAndText) {
    auto r = Fetch(client, Get(server.Url("/text")));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok());
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(r->text(), "hello");
    ASSERT_EQ(r->bytes().size(), 5u);
    EXPECT_EQ(r->bytes()[0], 'h');
}

TEST_F(HttpClientTest, PostSendsFieldsInOrderWithDuplicates) {
    HttpRequest req;
    req.method = HttpMethod::Post;
    req.url = server.Url("/form");
    // The form is a list of pairs and not a map, because a name may repeat: both values of Test
    // must arrive, 1 before 0.
    req.form = {{"Bundle", "com.a"}, {"Test", "1"}, {"Test", "0"}, {"Lang", "EN"}};
    req.form.push_back({"Empty", ""});
    // Multipart values are not URL-encoded, so the ampersand, quotes and line break must arrive
    // unchanged.
    req.form.push_back({"Text", "a&b \"c\"\r\nd"});
    auto r = Fetch(client, req);
    ASSERT_TRUE(r && r->ok());
    EXPECT_EQ(r->body, "multipart:Bundle=com.a;Test=1;Test=0;Lang=EN;Empty=;Text=a&b \"c\"\r\nd");
}

// Reads one request head off a raw socket, so that the exact header lines show.
std::string CaptureRequestHead(HttpClient& client, HttpRequest req) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(listener, 1);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    std::string head;
    // Acts as a server for one connection: collects the request up to the blank line, sends a
    // fixed reply and closes. The socket is already listening, so a client that connects before
    // accept is reached simply queues.
    std::thread peer([&] {
        int fd = ::accept(listener, nullptr, nullptr);
        char buf[4096];
        // A read can split the head anywhere, even inside the blank line, so the search covers
        // everything collected so far.
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, static_cast<size_t>(n));
        }
        // The array includes the terminating zero, hence the - 1 when it is sent; the declared
        // length 2 is that of "ok".
        const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        ::send(fd, reply, sizeof reply - 1, 0);
        ::close(fd);
    });
    req.url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/h";
    auto r = Fetch(client, req);
    // The thread writes head without a lock, so it must have ended before head is returned.
    peer.join();
    ::close(listener);
    EXPECT_TRUE(r && r->ok());
    return head;
}

TEST_F(HttpClientTest, HeadersAreSentAndAnEmptyValueStaysEmpty) {
    HttpRequest req;
    req.headers = {{"X-Test", "yes"}, {"Accept-Encoding", ""}};
    std::string head = CaptureRequestHead(client, req);
    EXPECT_NE(head.find("\r\nX-Test: yes\r\n"), std::string::npos) << head;
    // The header must be sent with nothing after the colon, not dropped because its value is
    // empty.
    EXPECT_NE(head.find("\r\nAccept-Encoding:\r\n"), std::string::npos) << head;
    EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
}

TEST_F(HttpClientTest, CompressedReplyArrivesUndecoded) {
    HttpRequest req = Get(server.Url("/gzip"));
    req.headers = {{"Accept-Encoding", "gzip"}};
    auto r = Fetch(client, req);
    ASSERT_TRUE(r && r->ok());
    // The client passes packed bytes on as they came, even with a Content-Encoding header, so the
    // caller has to unpack them.
    ASSERT_TRUE(eng::Gzip::HasMagic(r->body));
    EXPECT_EQ(eng::Gzip::Decompress(r->body, 100).data, "packed");
}

TEST_F(HttpClientTest, ErrorStatusIsFlaggedApartFromTransportErrors) {
    // The server did answer, so the transport flag stays off and errorStatus alone makes ok()
    // false.
    for (int status : {404, 500}) {
        auto r = Fetch(client, Get(server.Url("/status/" + std::to_string(status))));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, status);
        EXPECT_TRUE(r->errorStatus);
        EXPECT_FALSE(r->transportError);
        EXPECT_FALSE(r->ok());
    }
    // Success is not limited to 200.
    auto fine = Fetch(client, Get(server.Url("/status/204")));
    ASSERT_TRUE(fine);
    EXPECT_TRUE(fine->ok());
}

TEST_F(HttpClientTest, TransportFailuresAreFlagged) {
    struct Case {
        const char* what;
        std::string url;
    };
    // The file scheme has to fail both as the request's own URL and as a redirect target. Four
    // redirects are too many here, while the next test follows three, so the limit lies between
    // them.
    const Case cases[] = {
        {"refused", "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/"},
        {"file scheme", "file:///etc/hostname"},
        {"ftp scheme", "ftp://127.0.0.1/x"},
        {"redirect to file", server.Url("/to-file")},
        {"too many redirects", server.Url("/redirect/4")},
        {"dropped mid-reply", server.Url("/reset")},
        {"garbage url", "not a url"},
    };
    for (const Case& c : cases) {
        auto r = Fetch(client, Get(c.url));
        ASSERT_TRUE(r) << c.what;
        EXPECT_TRUE(r->transportError) << c.what;
        EXPECT_FALSE(r->error.empty()) << c.what;
        // Nothing received before the failure may be handed out as a body.
        EXPECT_TRUE(r->body.empty()) << c.what;
    }
}

TEST_F(HttpClientTest, FollowsAFewRedirects) {
    auto r = Fetch(client, Get(server.Url("/redirect/3")));
    ASSERT_TRUE(r && r->ok());
    EXPECT_EQ(r->body, "hello");
}

// RedirectRefusal answers with a reason, or an empty string if the redirect may be followed. Going
// from https to http is refused for GET and POST alike. A 307 or 308 sends the form again, so it
// must stay on the same scheme, host and port.
TEST_F(HttpClientTest, RedirectsThatDowngradeOrCarryTheFormAwayAreRefused) {
    using M = HttpMethod;
    struct Case {
        M method;
        long status;
        const char* from;
        const char* to;
        bool refused;
    };
    // Schemes and hosts compare without regard to case, and 80 is the default port of http:
    // A.example and a.example:80 are one origin, a.example:81 is another. A relative target such
    // as /y keeps the origin it came from.
    const Case cases[] = {
        {M::Get, 302, "https://a.example/x", "http://a.example/y", true},
        {M::Get, 302, "https://a.example/x", "HTTP://b.example/y", true},
        {M::Get, 302, "https://a.example/x", "/y", false},
        {M::Get, 301, "https://a.example/x", "https://b.example/y", false},
        {M::Get, 302, "http://a.example/x", "https://a.example/y", false},
        {M::Post, 307, "http://a.example/x", "http://b.example/x", true},
        {M::Post, 308, "http://a.example/x", "http://a.example:81/x", true},
        {M::Post, 307, "http://a.example/x", "https://a.example/x", true},
        {M::Post, 307, "https://a.example/x", "http://a.example/x", true},
        {M::Post, 307, "http://a.example/x", "/y?z=1", false},
        {M::Post, 308, "http://A.example/x", "http://a.example:80/y", false},
        {M::Post, 302, "http://a.example/x", "http://b.example/y", false},  // becomes a GET
        {M::Get, 307, "http://a.example/x", "http://b.example/y", false},
    };
    for (const Case& c : cases) {
        std::string why = HttpClient::RedirectRefusal(c.method, c.status, c.from, c.to);
        EXPECT_EQ(!why.empty(), c.refused) << c.from << " -> " << c.to << ": " << why;
    }

    // Over the wire: the same host gets the form again, another never does.
    HttpRequest req;
    req.method = HttpMethod::Post;
    req.form = {{"GAID", "38400000-8cf0"}};
    req.url = server.Url("/repost/here");
    auto here = Fetch(client, req);
    ASSERT_TRUE(here && here->ok()) << (here ? here->error : "");
    EXPECT_EQ(here->body, "multipart:GAID=38400000-8cf0");
    // The redirecting route does not count forms, so 1 means that /form got it exactly once.
    EXPECT_EQ(server.formsReceived(), 1);
    req.url = server.Url("/repost/elsewhere");
    auto elsewhere = Fetch(client, req);
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->transportError);
    EXPECT_NE(elsewhere->error.find("redirect refused"), std::string::npos) << elsewhere->error;
    // Still 1: the refusal came before the form was sent to the other host.
    EXPECT_EQ(server.formsReceived(), 1);
}

TEST_F(HttpClientTest, ReplySizeIsBounded) {
    // The limit is inclusive: 4096 bytes pass under a limit of 4096, and one byte more turns the
    // whole reply into a transport error with an empty body.
    HttpRequest at = Get(server.Url("/bytes/4096"));
    at.limits.maxReplyBytes = 4096;
    auto fits = Fetch(client, at);
    ASSERT_TRUE(fits && fits->ok());
    EXPECT_EQ(fits->body.size(), 4096u);

    HttpRequest over = Get(server.Url("/bytes/4097"));
    over.limits.maxReplyBytes = 4096;
    auto big = Fetch(client, over);
    ASSERT_TRUE(big);
    EXPECT_TRUE(big->transportError);
    EXPECT_TRUE(big->body.empty());
}

TEST_F(HttpClientTest, StalledServerTimesOut) {
    HttpRequest req = Get(server.Url("/stall"));
    // The route can hold back for 20 s, so the 300 ms limit is what ends this transfer.
    req.limits.totalTimeoutMs = 300;
    auto r = Fetch(client, req);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->transportError);
}

TEST_F(HttpClientTest, TricklingReplyHitsTheLowSpeedLimit) {
    HttpRequest req = Get(server.Url("/trickle"));
    // One byte arrives and then none, so the rate stays under 100 bytes per second, and one second
    // of that is enough to give up.
    req.limits.lowSpeedBytesPerSecond = 100;
    req.limits.lowSpeedSeconds = 1;
    auto r = Fetch(client, req);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->transportError);
}

TEST_F(HttpClientTest, NoCallbackInsideSendAndNoneAfterCancel) {
    int calls = 0;
    HttpRequest bad = Get(server.Url("/text"));
    // A line break in the value would smuggle a second header line into the request, so the client
    // has to fail it. Even this early failure is reported by the next Poll and not from inside
    // Send, so callers need not expect a callback while they are still sending.
    bad.headers = {{"X-Bad", "a\r\nInjected: 1"}};
    client.Send(bad, [&](const HttpResponse& r) {
        ++calls;
        EXPECT_TRUE(r.transportError);
    });
    EXPECT_EQ(calls, 0);
    client.Poll();
    EXPECT_EQ(calls, 1);

    client.Send(Get(server.Url("/stall")), [&](const HttpResponse&) { ++calls; });
    auto id = client.Send(Get(server.Url("/text")), [&](const HttpResponse&) { ++calls; });
    // One transfer is cancelled by id and the stalled one by CancelAll; neither may call back.
    client.Cancel(id);
    client.CancelAll();
    EXPECT_EQ(client.InFlight(), 0u);
    // Lets the stalled reply go, then polls for a while so that a callback wrongly kept would have
    // time to run. The count stays at 1 from the bad header above.
    server.Release();
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        client.WaitForActivity(5);
    }
    EXPECT_EQ(calls, 1);
}

TEST_F(HttpClientTest, CancelAllFromACompletionDropsTheRest) {
    int calls = 0;
    for (int i = 0; i < 3; ++i) {
        client.Send(Get(server.Url("/text")), [&](const HttpResponse&) {
            ++calls;
            // Runs inside Poll, when other replies may already be complete and waiting in the same
            // pass; those must be dropped too.
            client.CancelAll();
        });
    }
    // Returns once the first callback has run; the ten further polls would bring out any that
    // survived the cancel.
    PollUntil(client, [&] { return calls > 0; });
    for (int i = 0; i < 10; ++i)
        client.Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST(HttpClientEngine, CompletionsArriveInTheFramePoll) {
    LoopbackServer server;
    testing_support::TestEngine e;
    HttpClient client;
    // Once added as a system the client is polled by the engine, so this test never calls Poll
    // itself.
    e->AddSystem(&client);
    std::optional<std::int64_t> frame;
    client.Send(Get(server.Url("/text")), [&](const HttpResponse& r) {
        EXPECT_TRUE(r.ok());
        EXPECT_TRUE(e->inFrame());
        frame = e->clock().FrameCount();
    });
    // Bounds the loop, so that a lost completion fails the assertion below and does not hang the
    // test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!frame && std::chrono::steady_clock::now() < deadline) {
        e.Step(0);
        client.WaitForActivity(5);
    }
    ASSERT_TRUE(frame);
    // The client is destroyed before the engine, being declared after it, so it has to be taken
    // out first or the engine would keep a dangling pointer.
    e->RemoveSystem(&client);
}

TEST(HttpClientEngine, ShutdownDropsTransfersAndDetaches) {
    LoopbackServer server;
    // Declared outside the block so that it outlives the engine and its state can be checked after
    // the shutdown.
    HttpClient client;
    int calls = 0;
    {
        testing_support::TestEngine e;
        e->AddSystem(&client);
        client.Send(Get(server.Url("/stall")), [&](const HttpResponse&) { ++calls; });
    }
    EXPECT_FALSE(client.attached());
    EXPECT_EQ(client.InFlight(), 0u);
    // Polling a client whose engine is gone must still work and must not deliver the dropped
    // transfer.
    client.Poll();
    EXPECT_EQ(calls, 0);
}

}  // namespace
