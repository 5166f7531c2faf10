/*
 * Tests the development server over real HTTP connections. The fixture starts a new server per
 * test with its log in a temporary folder; tests send requests with Fetch and then check the
 * reply, the server's record of the request, or the log file. Malformed heads go through a raw
 * socket instead of the client. The last test starts the built program as a child process and
 * checks its startup line, one request and its shutdown.
 */
#include "tools/devserver/DevServer.h"

#include "engine/net/Gzip.h"
#include "engine/scene/Resources.h"
#include "support/HttpWait.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

// POSIX leaves this declaration to the program. It must stand outside the namespaces to name the C
// library's variable, which is passed to posix_spawn.
extern char** environ;

namespace {

using devserver::DevServer;
using devserver::DevServerDef;
using devserver::Endpoint;
using devserver::FaultKind;
using eng::HttpMethod;
using eng::HttpRequest;
using testing_support::Fetch;

class DevServerTest : public ::testing::Test {
protected:
    // A new server per test means that records, attempt numbers and faults never carry over from
    // one test to the next.
    void SetUp() override {
        DevServerDef def;
        def.logFile = dir / "requests.jsonl";
        server = std::make_unique<DevServer>(def);
        ASSERT_TRUE(server->Start());
    }
    void TearDown() override {
        client.reset();  // closes kept-alive connections before the server stops
        server->Stop();
    }
    HttpRequest Post(const std::string& path, std::vector<eng::FormField> form = {}) {
        HttpRequest r;
        r.method = HttpMethod::Post;
        r.url = server->BaseUrl() + path;
        r.form = std::move(form);
        // Well below the 20 seconds Fetch waits, so a request that hangs ends with a transport
        // error from the client rather than with nullopt.
        r.limits.totalTimeoutMs = 2000;
        return r;
    }

    // Declared first and so destroyed last: the folder with the log outlives the server.
    testing_support::TempDir dir;
    std::unique_ptr<DevServer> server;
    std::unique_ptr<eng::HttpClient> client = std::make_unique<eng::HttpClient>();
};

TEST_F(DevServerTest, AnswersCannedRepliesCompressedWhereTheProtocolCompresses) {
    auto init = Fetch(*client, Post("/scenario/api/init"));
    ASSERT_TRUE(init && init->ok());
    ASSERT_TRUE(eng::Gzip::HasMagic(init->body));
    EXPECT_EQ(eng::Gzip::Decompress(init->body, 1 << 20).data, server->CannedReply(Endpoint::Init));
    EXPECT_NE(server->CannedReply(Endpoint::Init).find("\"Q\""), std::string::npos);

    HttpRequest reserve;
    reserve.url = server->BaseUrl() + "/reserve/stat/init/0/acc";
    auto r = Fetch(*client, reserve);
    ASSERT_TRUE(r && r->ok());
    EXPECT_TRUE(eng::Gzip::HasMagic(r->body));

    auto rate = Fetch(*client, Post("/events/api/ETRateApp"));
    ASSERT_TRUE(rate && rate->ok());
    EXPECT_EQ(rate->body, server->CannedReply(Endpoint::RateApp));

    // The D field holds a JSON array with two events, and the reply gives their number as Result.
    auto events =
        Fetch(*client, Post("/custom01/api/events", {{"D", R"([{"U0":"a"},{"U0":"b"}])"}}));
    ASSERT_TRUE(events && events->ok());
    EXPECT_EQ(events->body, R"({"Result":2})");

    HttpRequest image;
    image.url = server->BaseUrl() + "/img/icon.png";
    auto png = Fetch(*client, image);
    ASSERT_TRUE(png && png->ok());
    // The eight bytes every PNG file starts with.
    EXPECT_EQ(png->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    // A 404 is still a finished exchange, so the reply is present and just its status differs.
    auto unknown = Fetch(*client, Post("/scenario/api/nothing"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

// The form repeats the field Test with different values, so a record that kept fields in a map
// would lose one of them or their order.
TEST_F(DevServerTest, RecordsOrderedFieldsQueryAndHeadersAndLogsThemWithTheTokenMasked) {
    HttpRequest req =
        Post("/events/api/ETShow?id=acc&token=s3cret", {{"Bundle", "b"},
                                                        {"Test", "1"},
                                                        {"Test", "0"},
                                                        {"AdTypeId", "1"},
                                                        {"GAID", "38400000-8cf0-11bd"}});
    req.headers = {{"Accept-Encoding", "gzip"}};
    ASSERT_TRUE(Fetch(*client, req));
    auto seen = server->RequestsTo("/events/api/ETShow");
    ASSERT_EQ(seen.size(), 1u);
    const auto& rec = seen[0];
    EXPECT_EQ(rec.route.endpoint, Endpoint::AdEvent);
    EXPECT_EQ(rec.route.server, "events");
    EXPECT_EQ(rec.form, (std::vector<eng::FormField>{{"Bundle", "b"},
                                                     {"Test", "1"},
                                                     {"Test", "0"},
                                                     {"AdTypeId", "1"},
                                                     {"GAID", "38400000-8cf0-11bd"}}));
    EXPECT_EQ(rec.FieldCount("Test"), 2);
    EXPECT_EQ(rec.Query("token"), "s3cret");
    // Sent as Accept-Encoding and looked up in lower case: header names match without regard to
    // case.
    EXPECT_EQ(rec.Header("accept-encoding"), "gzip");

    // The server is still running here, so the log line must be in the file by the time the reply
    // has arrived.
    auto text = eng::Resources::ReadFile(dir / "requests.jsonl");
    ASSERT_TRUE(text);
    // Searches the whole text rather than single fields, so a copy of the secret anywhere in the
    // log fails the test.
    EXPECT_EQ(text->find("s3cret"), std::string::npos);
    EXPECT_EQ(text->find("38400000"), std::string::npos);  // the advertising id
    auto line = nlohmann::json::parse(text->substr(0, text->find('\n')));
    EXPECT_EQ(line["method"], "POST");
    EXPECT_EQ(line["path"], "/events/api/ETShow");
    // Fields are logged as name and value pairs in an array, which keeps duplicates. Index 2 is
    // the second Test field.
    EXPECT_EQ(line["form"][2], nlohmann::json::array({"Test", "0"}));
    EXPECT_EQ(line["query"][1], nlohmann::json::array({"token", "***"}));
    EXPECT_EQ(line["form"][4], nlohmann::json::array({"GAID", "***"}));
}

// Sends a raw request head and answers the status line of the reply (or ""
// when none came within the guard time).
std::string RawStatusLine(int port, const std::string& head) {
    // A plain socket sends the head exactly as written, including a Content-Length no well-formed
    // request would carry.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Limits each receive to 10 seconds. Without it, a server waiting for the body would block the
    // test forever.
    timeval guard{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof guard);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, head.data(), head.size(), 0) == static_cast<ssize_t>(head.size())) {
        char buf[512];
        // The status line may arrive in pieces, so reading goes on until the first line end. Zero
        // means the server closed the connection, a negative count an error or the timeout.
        while (reply.find("\r\n") == std::string::npos) {
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            reply.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    // Without a line end, find gives npos and substr returns whatever did arrive.
    return reply.substr(0, reply.find("\r\n"));
}

// A Content-Length that is negative, signed or past 64 bits is answered 400
// without waiting for a body that will never come.
TEST_F(DevServerTest, ABrokenContentLengthIsABadRequest) {
    // 18446744073709551616 is 2 to the power of 64, one more than an unsigned 64-bit integer
    // holds. "1x" starts like a number but has a stray character after it.
    const char* lengths[] = {"-1", "+5", "18446744073709551616", "99999999999999999999999", "1x"};
    for (const char* length : lengths) {
        std::string head = std::string("POST /events/api/ETClick HTTP/1.1\r\nHost: x\r\n") +
                           "Content-Length: " + length + "\r\n\r\n";
        EXPECT_EQ(RawStatusLine(server->port(), head), "HTTP/1.1 400 Bad Request") << length;
    }
    // Refused requests are not counted as received on that path.
    EXPECT_EQ(server->CountTo("/events/api/ETClick"), 0);
    // A good one still goes through.
    EXPECT_EQ(RawStatusLine(server->port(),
                            "POST /events/api/ETClick HTTP/1.1\r\nHost: x\r\nContent-Length: "
                            "0\r\n\r\n"),
              "HTTP/1.1 200 OK");
}

// Sends one request per fault kind to the same path and checks what the client sees. The server
// numbers the requests per path, which ties each rule to its own case.
TEST_F(DevServerTest, FaultsOnCommandPerPathAndAttempt) {
    struct Case {
        FaultKind kind;
        // When true, the exchange must fail without an HTTP reply, and the status in the row is
        // not compared.
        bool transportError;
        int status;
        std::function<void(const std::string&)> body;
    };
    const std::string canned = server->CannedReply(Endpoint::Init);
    auto inflated = [](const std::string& b) { return eng::Gzip::Decompress(b, 1 << 20); };
    const Case cases[] = {
        {FaultKind::Status500, false, 500, nullptr},
        {FaultKind::Status404, false, 404, nullptr},
        {FaultKind::Reset, true, 0, nullptr},
        {FaultKind::Stall, true, 0, nullptr},
        {FaultKind::Empty, false, 200, [](const std::string& b) { EXPECT_EQ(b, ""); }},
        {FaultKind::NotGzip, false, 200, [&](const std::string& b) { EXPECT_EQ(b, canned); }},
        {FaultKind::CorruptGzip, false, 200,
         [&](const std::string& b) {
             // The header still looks like gzip, so the damage shows up only when decompressing.
             EXPECT_TRUE(eng::Gzip::HasMagic(b));
             EXPECT_EQ(inflated(b).status, eng::Gzip::Status::Corrupt);
         }},
        {FaultKind::BadJson, false, 200,
         [&](const std::string& b) {
             auto text = inflated(b);
             EXPECT_EQ(text.status, eng::Gzip::Status::Ok);
             // The last argument turns exceptions off, so a parse failure comes back as a
             // discarded value. The gzip layer itself is intact in this case.
             EXPECT_TRUE(nlohmann::json::parse(text.data, nullptr, false).is_discarded());
         }},
        {FaultKind::Delay, false, 200,
         [&](const std::string& b) { EXPECT_EQ(inflated(b).data, canned); }},
    };
    int attempt = 0;
    for (const Case& c : cases) {
        ++attempt;
        // The rule applies to the request with this attempt number. Nine cases use attempts 1 to
        // 9, so the request after the loop is number 10 and must get the normal reply. An extra
        // request to this path would shift the numbers.
        server->AddFault({"/scenario/api/init", c.kind, attempt, 1, 30, ""});
        HttpRequest req = Post("/scenario/api/init");
        // A short limit, so the stalled case ends quickly as a transport error; the delayed reply
        // has to arrive within it.
        req.limits.totalTimeoutMs = 500;
        auto r = Fetch(*client, req);
        const char* name = devserver::FaultRule::Name(c.kind);
        ASSERT_TRUE(r) << name;
        EXPECT_EQ(r->transportError, c.transportError) << name;
        if (!c.transportError) {
            EXPECT_EQ(r->status, c.status) << name;
        }
        if (c.body) c.body(r->body);
    }
    // The faults were for those attempts only.
    auto after = Fetch(*client, Post("/scenario/api/init"));
    ASSERT_TRUE(after && after->ok());
    EXPECT_EQ(inflated(after->body).data, canned);
    EXPECT_EQ(server->RequestsTo("/scenario/api/init").back().attempt, attempt + 1);
}

TEST_F(DevServerTest, ControlPathsSetFaultsAndListRequests) {
    // A rule that names a path but no fault is refused.
    auto bad = Fetch(*client, Post("/_dev/faults", {{"rule", R"({"path":"/crash/report"})"}}));
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    auto added = Fetch(
        *client, Post("/_dev/faults", {{"rule", R"({"path":"/crash/report","fault":"404"})"}}));
    ASSERT_TRUE(added && added->ok());

    auto crash = Fetch(*client, Post("/crash/report", {{"Report", "x"}}));
    ASSERT_TRUE(crash);
    EXPECT_EQ(crash->status, 404);

    HttpRequest list;
    list.url = server->BaseUrl() + "/_dev/requests";
    auto listed = Fetch(*client, list);
    ASSERT_TRUE(listed && listed->ok());
    auto all = nlohmann::json::parse(listed->body);
    // The array holds just the crash report, although two fault requests reached the server before
    // it.
    ASSERT_EQ(all.size(), 1u);  // control requests are not recorded
    EXPECT_EQ(all[0]["fault"], "404");

    // Clearing goes through the control path too, and the next crash report is answered normally
    // again.
    ASSERT_TRUE(Fetch(*client, Post("/_dev/faults/clear")));
    auto fine = Fetch(*client, Post("/crash/report"));
    ASSERT_TRUE(fine && fine->ok());
}

// The program itself: port 0 picks a free port and prints the base URL.
TEST(DevServerProgram, StartsOnAFreePortServesAndStopsOnSigterm) {
    const std::string exe = std::string(TG_BINARY_DIR) + "/tools/devserver/toygarage-devserver";
    // Stops early with the path in the message if the program has not been built.
    ASSERT_EQ(::access(exe.c_str(), X_OK), 0) << exe;
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and its copy of the read end
    // is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args = {exe, "--port", "0"};
    // posix_spawn wants a null-terminated array of mutable C strings. The pointers lead into args,
    // which must stay unchanged until the spawn.
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);

    std::string line;
    char c;
    // Reads byte by byte and stops at the line end. If the child exits without printing, read
    // reports end of file, but only because the parent has closed its own write end above.
    while (::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    // rfind from position 0 tests for a prefix. The port after it varies, and the whole line
    // serves as the base URL below.
    EXPECT_EQ(line.rfind("http://127.0.0.1:", 0), 0u) << line;
    {
        // The inner scope destroys the client, and with it its connections, before the program is
        // told to stop.
        eng::HttpClient client;
        HttpRequest req;
        req.method = HttpMethod::Post;
        req.url = line + "/session/api/session";
        auto r = Fetch(client, req);
        EXPECT_TRUE(r && r->ok());
    }
    ::kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Requires a normal exit with code 0. A process killed by the signal itself would fail
    // WIFEXITED, so the program has to handle SIGTERM.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
