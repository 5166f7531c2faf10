/*
 * Runs the real request code against a local dev server whose replies can be made to fail, stall
 * or arrive late. Three kinds of traffic are covered: requests that answer a callback, with a
 * reserve download behind init; a queue of events sent one at a time from its head; and a separate
 * channel that batches custom events. Tests set their faults first, then send, move frame time
 * with Advance and pump until the server or a callback shows progress. Limits, timing, token
 * masking and teardown are checked along the way, and reply decoding is tested directly at the
 * end.
 */
#include "service/net/NetBase.h"

#include "engine/core/Log.h"
#include "engine/net/Gzip.h"
#include "engine/text/Utf8.h"
#include "service/net/NetFixture.h"

#include <nlohmann/json.hpp>

namespace {

using devserver::FaultKind;
using devserver::FaultRule;
using net_testing::NetFixture;
using service::EAdNetworkType;
using service::EAdUnitType;

// The fault starts at request number `first` to that path, counted from 1, and hits `count`
// requests; 0 sets no such limit. Body and delay stand in the opposite order in FaultRule, which
// lets most callers here leave out the delay.
FaultRule Fault(std::string path, FaultKind kind, int first = 1, int count = 0,
                std::string body = {}, int delayMs = 0) {
    return {std::move(path), kind, first, count, delayMs, std::move(body)};
}

// Counts the calls as well as keeping the last one, so a callback that runs twice is noticed.
struct Reply {
    int calls = 0;
    std::string text;
    std::any extra;
};

service::DL_OnReceive Record(Reply& r) {
    // The Reply is captured by reference and must outlive the request.
    return [&r](const std::string& text, const std::any& extra) {
        ++r.calls;
        r.text = text;
        r.extra = extra;
    };
}

class NetBaseTest : public NetFixture {
protected:
    NetBaseTest() { CreateRequest(); }
};

TEST_F(NetBaseTest, InitReplyGoesToTheCallbackWithTheAdType) {
    Reply reply;
    net().OrvantInit(Record(reply), EAdUnitType::_SELECT, "0,1,2", true);
    ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(reply.text, server.CannedReply(devserver::Endpoint::Init));
    // any_cast throws unless the stored type is exactly EAdUnitType::E, so this checks the type as
    // well as the value.
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(reply.extra), EAdUnitType::_SELECT);
    EXPECT_EQ(server.CountTo(kReserve), 0);
    auto sent = server.RequestsTo(kInit);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Header("Accept-Encoding"), "gzip");
    EXPECT_EQ(sent[0].Query("id"), "acc-1");
    EXPECT_EQ(sent[0].Query("token"), "tok-secret");
}

TEST_F(NetBaseTest, FailedOrEmptyInitGivesExactlyOneReserveDownload) {
    // Each init attempt fails in its own way; the reserve file answers.
    const FaultKind failures[] = {FaultKind::Status500, FaultKind::Empty, FaultKind::Reset,
                                  FaultKind::CorruptGzip, FaultKind::Status404};
    int attempt = 0;
    for (FaultKind kind : failures) {
        ++attempt;
        // The fault covers just the init request of this round: the third round, for example,
        // meets Reset on the third init. One server and one request object thus serve all five
        // failures.
        server.AddFault(Fault(kInit, kind, attempt, 1));
        Reply reply;
        net().OrvantInit(Record(reply), EAdUnitType::_ALL, "0", false);
        ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; })) << FaultRule::Name(kind);
        // Pumping on after the first call gives a second callback or download the chance to show
        // up before the counts are checked.
        PumpFor(20);
        EXPECT_EQ(reply.calls, 1) << FaultRule::Name(kind);
        EXPECT_EQ(reply.text, server.CannedReply(devserver::Endpoint::Reserve));
        EXPECT_EQ(std::any_cast<EAdUnitType::E>(reply.extra), EAdUnitType::_ALL);
        EXPECT_EQ(server.CountTo(kReserve), attempt) << FaultRule::Name(kind);
    }
    // The reserve file is a plain GET without form or query, so the id and token sent with init do
    // not go along.
    auto reserve = server.RequestsTo(kReserve).back();
    EXPECT_EQ(reserve.method, "GET");
    EXPECT_TRUE(reserve.form.empty());
    EXPECT_TRUE(reserve.query.empty());
    EXPECT_EQ(reserve.Header("Accept-Encoding"), "gzip");
}

TEST_F(NetBaseTest, InitAndReserveBothFailingGiveTheCallbackAnEmptyTextOnce) {
    server.AddFault(Fault(kInit, FaultKind::Status500));
    server.AddFault(Fault(kReserve, FaultKind::CorruptGzip));
    Reply reply;
    net().OrvantInit(Record(reply), EAdUnitType::_SELECT, "0", true);
    ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
    PumpFor(30);
    // Moving frame time far past the resend period of the event queue shows that neither init nor
    // reserve is tried again later.
    Advance(30);
    PumpFor(30);
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.text, "");
    EXPECT_EQ(server.CountTo(kInit), 1);
    EXPECT_EQ(server.CountTo(kReserve), 1);
}

// Each command takes replies up to its own bound, on the wire and inflated;
// a larger one is refused before it is parsed (init then falls back to the
// reserve download).
TEST_F(NetBaseTest, RepliesPastTheirCommandsBoundAreRefused) {
    const size_t scenarioBound = service::Commands::kMaxScenarioReplyBytes;
    const size_t statusBound = service::Commands::kMaxStatusReplyBytes;
    auto json = [](size_t size) {  // a valid reply of exactly `size` bytes
        // The frame {"E":""} is 8 bytes long and index 6 lies between the last two quotes. A size
        // of 10 gives {"E":"pp"}; a size below 8 would wrap the unsigned subtraction.
        std::string text = R"({"E":"")"
                           "}";
        return text.insert(6, std::string(size - text.size(), 'p'));
    };
    struct Case {
        const char* what;
        std::string body;
        bool taken;
    };
    // The dev server sends init replies gzip-compressed.
    const Case initCases[] = {
        {"inflating to the bound", json(scenarioBound), true},
        {"inflating past the bound", json(scenarioBound + 1), false},
        {"4 KiB inflating to 4 MiB of '['", std::string(4u << 20, '['), false},
    };
    int attempt = 0;
    for (const Case& c : initCases) {
        SCOPED_TRACE(c.what);
        server.AddFault(Fault(kInit, FaultKind::Reply, ++attempt, 1, c.body));
        Reply reply;
        net().OrvantInit(Record(reply), EAdUnitType::_ALL, "0", false);
        ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
        // A refused init still reaches the callback, but with the reserve file's text, so the
        // length tells which of the two arrived.
        EXPECT_EQ(reply.text.size(), c.taken
                                         ? scenarioBound
                                         : server.CannedReply(devserver::Endpoint::Reserve).size());
    }
    const Case rateCases[] = {
        {"at the bound", json(statusBound), true},
        {"past the bound", json(statusBound + 1), false},
        {"8 MiB", std::string(8u << 20, '['), false},
    };
    // Faults count requests per path, so the numbering starts again for this one.
    attempt = 0;
    for (const Case& c : rateCases) {
        SCOPED_TRACE(c.what);
        server.AddFault(Fault("/events/api/ETRateApp", FaultKind::Reply, ++attempt, 1, c.body));
        Reply rate;
        net().SendRateAppResult(Record(rate), 0);
        ASSERT_TRUE(PumpUntil([&] { return rate.calls > 0; }));
        // This command has no reserve download behind it, so a refused reply arrives as an empty
        // text.
        EXPECT_EQ(rate.text.size(), c.taken ? statusBound : 0u);
    }
}

// Derives from NetFixture and not from NetBaseTest, because the timeout has to be set when the
// request object is created.
class NetStallTest : public NetFixture {
protected:
    NetStallTest() {
        CreateRequest([](service::NetRequestDef& d) { d.settings.limits.totalTimeoutMs = 500; });
    }
};

TEST_F(NetStallTest, StalledInitTimesOutIntoTheReserveDownload) {
    // A stalled request gives no reply at all, so only the 500 ms limit can end it. The timeout is
    // then handled like any other failed init.
    server.AddFault(Fault(kInit, FaultKind::Stall));
    Reply reply;
    net().OrvantInit(Record(reply), EAdUnitType::_SELECT, "0", true);
    ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(reply.text, server.CannedReply(devserver::Endpoint::Reserve));
}

TEST_F(NetBaseTest, PlainTextInitReplyIsTakenAsText) {
    // Init asks for gzip, yet a body that is not compressed is accepted as it is and does not
    // count as a failure.
    server.AddFault(Fault(kInit, FaultKind::NotGzip));
    Reply reply;
    net().OrvantInit(Record(reply), EAdUnitType::_SELECT, "0", true);
    ASSERT_TRUE(PumpUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(reply.text, server.CannedReply(devserver::Endpoint::Init));
    EXPECT_EQ(server.CountTo(kReserve), 0);
}

TEST_F(NetBaseTest, GzipIsInflatedOnlyForInitGsAndReserve) {
    const std::string packedRate = eng::Gzip::Compress(R"({"N":1,"Q":5,"R":3})");
    server.AddFault(Fault("/events/api/ETRateApp", FaultKind::Reply, 1, 0, packedRate));
    Reply rate, gs;
    net().SendRateAppResult(Record(rate), 0);
    net().OrvantScenarioGet(Record(gs), EAdUnitType::_INTERSTITIAL, false);
    // The two requests run independently, so either reply may come first.
    ASSERT_TRUE(PumpUntil([&] { return rate.calls > 0 && gs.calls > 0; }));
    EXPECT_EQ(gs.text, server.CannedReply(devserver::Endpoint::ScenarioGet));
    EXPECT_EQ(std::any_cast<EAdUnitType::E>(gs.extra), EAdUnitType::_INTERSTITIAL);
    // The rate reply is text as it came (made valid UTF-8), not inflated.
    EXPECT_EQ(rate.text.find("\"Q\""), std::string::npos);
    // The first gzip byte, 0x1f, is valid ASCII and survives the UTF-8 repair, which shows that
    // the packed body came through without being inflated.
    EXPECT_EQ(rate.text[0], '\x1f');
    auto rateSent = server.RequestsTo("/events/api/ETRateApp");
    ASSERT_EQ(rateSent.size(), 1u);
    EXPECT_NE(rateSent[0].Header("Accept-Encoding"), "gzip");
}

TEST_F(NetBaseTest, QueuedHeadIsResentEvery8_9SecondsOfFrameTimeWhileTheRestWaits) {
    // The first two attempts fail, so the head has to be sent three times.
    server.AddFault(Fault(kLoaded, FaultKind::Status500, 1, 2));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
    net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, 7, "");
    // A request stays in the queue until it succeeds, so the failed head still counts beside the
    // click.
    EXPECT_EQ(net().QueueSize(), 2u);

    Advance(8.8);
    PumpFor(50);
    EXPECT_EQ(server.CountTo(kLoaded), 1);
    EXPECT_EQ(server.CountTo(kClick), 0);
    // 8.8 s was too early; the total of 9.0 s passes the 8.9 s period.
    Advance(0.2);
    ASSERT_TRUE(PumpUntilServed(kLoaded, 2));
    EXPECT_EQ(server.CountTo(kClick), 0);

    // The third attempt succeeds; the click follows at once.
    Advance(8.8);
    PumpFor(30);
    EXPECT_EQ(server.CountTo(kLoaded), 2);
    // The wait starts over after the second failure, so again 8.8 s is not enough and 9.0 s is.
    Advance(0.2);
    ASSERT_TRUE(PumpUntilServed(kClick, 1));
    EXPECT_EQ(server.CountTo(kLoaded), 3);
    EXPECT_EQ(net().QueueSize(), 0u);
}

TEST_F(NetBaseTest, QueueHoldsAtMost233AndErrorReportsRespectTheBound) {
    server.AddFault(Fault(kLoaded, FaultKind::Status500));
    // The failing head never leaves the queue, so it fills up, and the last 7 of the 240 sends do
    // not make it longer.
    for (int i = 0; i < 240; ++i) {
        net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    }
    EXPECT_EQ(net().QueueSize(), 233u);
    // Error reports go through the same queue, so a full one must not grow by reporting an error.
    service::CrashReports::CrashError("Test", "Full", "1", "dropped unbuilt");
    EXPECT_EQ(net().QueueSize(), 233u);
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
    EXPECT_EQ(server.CountTo(kLoaded), 1);  // one in flight at a time
    EXPECT_EQ(server.CountTo(kCrash), 0);
}

TEST_F(NetBaseTest, SessionSendInFlightHoldsBackTheQueue) {
    // The session request is sent outside the queue, but the queue waits while it is in flight.
    // The long delay leaves time to queue an event and see it held back.
    server.AddFault(Fault(kSession, FaultKind::Delay, 1, 1, {}, 2000));
    net().SendSessionTime(30);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(kSession) == 1; }));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    PumpFor(50);
    EXPECT_EQ(server.CountTo(kLoaded), 0);
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
}

TEST_F(NetBaseTest, AnOlderSessionSendFinishingLeavesTheNewerOneHoldingTheSlot) {
    // The first session reply comes after 300 ms and the second after 2500 ms, so there is a
    // stretch in which only the newer one is in flight.
    server.AddFault(Fault(kSession, FaultKind::Delay, 1, 1, {}, 300));
    server.AddFault(Fault(kSession, FaultKind::Delay, 2, 1, {}, 2500));
    net().SendSessionTime(10);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(kSession) == 1; }));
    net().SendSessionTime(20);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(kSession) == 2; }));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    PumpFor(1000);  // the first reply is handled, the second is still on its way
    // One request left means the older send has finished. Had its end released the queue, the
    // loaded event would already have gone out.
    EXPECT_EQ(engine->http().InFlight(), 1u);
    EXPECT_EQ(server.CountTo(kLoaded), 0);
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
}

TEST_F(NetBaseTest, FailedSessionSendDoesNotResumeTheQueueTheNextQueuedRequestDoes) {
    // The failure is delayed so that the event can be queued while the session send still holds
    // the queue back.
    server.AddFault(Fault(kSession, FaultKind::Status500, 1, 1, {}, 1000));
    net().SendSessionTime(30);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(kSession) == 1; }));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    ASSERT_TRUE(PumpUntil([&] { return engine->http().InFlight() == 0; }));
    // 20 s is more than two resend periods, so the queue is really idle and not just waiting for
    // its next attempt.
    Advance(20);
    PumpFor(30);
    EXPECT_EQ(server.CountTo(kLoaded), 0);
    EXPECT_EQ(net().QueueSize(), 1u);

    // Adding a request starts the queue again from its head, so the older loaded event is served
    // before this click.
    net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, 7, "");
    ASSERT_TRUE(PumpUntilServed(kClick, 1));
    EXPECT_EQ(server.CountTo(kLoaded), 1);
}

TEST_F(NetBaseTest, SessionSendsAndImmediateRequestsBypassABlockedQueue) {
    server.AddFault(Fault(kLoaded, FaultKind::Status500));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
    Reply reward;
    // These three go out directly, although the queue is stuck behind a failing head.
    net().SendEventRewarded(Record(reward), EAdNetworkType::_ADMOB, 2, 31, "", false);
    net().OnInstallRefferer("utm_source=test");
    net().SendSessionTime(45);
    ASSERT_TRUE(PumpUntil([&] {
        return reward.calls == 1 && server.CountTo("/events/api/install") == 1 &&
               server.CountTo(kSession) == 1 && engine->http().InFlight() == 0;
    }));
    EXPECT_EQ(reward.text, server.CannedReply(devserver::Endpoint::Reward));
    // A successful install report clears the first start mark; the next test shows that a failed
    // one leaves it set.
    EXPECT_FALSE(service::dbLocal::_this()->_firstStart());
}

TEST_F(NetBaseTest, FailedInstallReportKeepsTheFirstStart) {
    server.AddFault(Fault("/events/api/install", FaultKind::Status500));
    net().OnInstallRefferer("utm");
    ASSERT_TRUE(PumpUntilServed("/events/api/install", 1));
    EXPECT_TRUE(service::dbLocal::_this()->_firstStart());
}

TEST_F(NetBaseTest, TheTokenNeverReachesTheLog) {
    // The capture has to be in place before the send, or the lines it should check would be
    // missed.
    eng::LogCapture log;
    server.AddFault(Fault(kLoaded, FaultKind::Status500));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
    EXPECT_TRUE(log.Contains("token=***"));
    EXPECT_FALSE(log.Contains("tok-secret"));
    // The masking also covers a line written straight to the log: the value is replaced up to the
    // next &, and the rest is kept.
    eng::Log::Error("a line with ?id=x&token=abc&y=1 in it");
    EXPECT_TRUE(log.Contains("&token=***&y=1"));
}

TEST_F(NetBaseTest, AHiddenHostAnswersCallbacksWithFailureAndKeepsTheQueue) {
    // Sends run on the host object, so an inactive host cannot start any.
    host->gameObject().SetActive(false);
    Reply reply;
    net().OrvantInit(Record(reply), EAdUnitType::_SELECT, "0", true);
    // The callback runs inside the call itself, before any pumping, so callers must be ready for
    // an answer before OrvantInit returns.
    EXPECT_EQ(reply.calls, 1);
    EXPECT_EQ(reply.text, "");
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    // An event has no caller to tell, so it is kept instead of being reported as failed.
    EXPECT_EQ(net().QueueSize(), 1u);

    host->gameObject().SetActive(true);
    // The test gets the queue moving with a new request once the host is active. The kept event
    // goes first, while the failed init is not repeated.
    net().SendEventClick(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, 1, "");
    ASSERT_TRUE(PumpUntilServed(kClick, 1));
    EXPECT_EQ(server.CountTo(kLoaded), 1);
    EXPECT_EQ(server.CountTo(kInit), 0);
}

class NetEventsTest : public NetBaseTest {
protected:
    // The custom-events path the channel picked ("/custom01/api/events" or 02).
    std::string EventsPath() const {
        // Cuts off the scheme, then everything up to the next slash, which leaves the path alone.
        // The tests start the channel with SetEventsUID before asking for it.
        const std::string& url = service::NetRequest::Instance()->EventsUrl();
        std::string rest = url.substr(url.find("//") + 2);
        return rest.substr(rest.find('/'));
    }
    void Add(const std::string& name) { net().AddEvents(name, "sub", "", 1.5f); }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // Each waiting event is stored as its own JSON text, with the name under U0.
        for (const std::string& e : service::NetRequest::Instance()->Events()) {
            out.push_back(nlohmann::json::parse(e)["U0"]);
        }
        return out;
    }
    // The event names of one batch as the server received it.
    static std::vector<std::string> BatchNames(const devserver::RecordedRequest& r) {
        std::vector<std::string> out;
        // Field D holds a JSON array of event objects, not an array of the stored strings.
        for (const auto& e : nlohmann::json::parse(r.Field("D")))
            out.push_back(e["U0"]);
        return out;
    }
};

TEST_F(NetEventsTest, BatchesAfter5_5SecondsRestsAfterEachSendAndResultRemovesTheOldest) {
    std::vector<bool> started;
    net().SetEventsUID([&](bool ok) { started.push_back(ok); }, "user-7");
    // The start callback has already run when SetEventsUID returns.
    EXPECT_EQ(started, std::vector<bool>{true});
    const std::string path = EventsPath();
    EXPECT_TRUE(path == "/custom01/api/events" || path == "/custom02/api/events") << path;
    // The 300 ms delay keeps the first batch in flight long enough to add e6 behind it.
    server.AddFault(Fault(path, FaultKind::Reply, 1, 1, R"({"Result":2})", 300));
    for (const char* n : {"e1", "e2", "e3", "e4", "e5"})
        Add(n);

    Advance(5.4);
    PumpFor(30);
    EXPECT_EQ(server.CountTo(path), 0);
    // 5.4 s is just short of the 5.5 s period and 5.6 s is past it.
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(path) == 1; }));
    // Added while the batch is in flight: they go with the next one.
    ASSERT_TRUE(net().IsSendAndWait());
    Add("e6");
    ASSERT_TRUE(PumpUntil([&] { return !net().IsSendAndWait(); }));
    // A Result of 2 removes the two oldest of the five sent, e1 and e2. The other three stay and
    // go again, together with e6.
    EXPECT_EQ(Names(), (std::vector<std::string>{"e3", "e4", "e5", "e6"}));

    auto first = server.RequestsTo(path)[0];
    EXPECT_EQ(BatchNames(first), (std::vector<std::string>{"e1", "e2", "e3", "e4", "e5"}));
    EXPECT_EQ(first.Field("Uid"), "user-7");
    EXPECT_EQ(first.Field("BundleVer"), "42");
    EXPECT_TRUE(first.query.empty());  // no authentication suffix
    EXPECT_NE(first.Header("Accept-Encoding"), "gzip");

    // After a send the channel waits a period, then another before it looks
    // again: the next batch goes 11 s after the first and takes the rest.
    Advance(10.8);
    PumpFor(30);
    EXPECT_EQ(server.CountTo(path), 1);
    // Two periods of 5.5 s make 11 s: nothing may go at 10.8 s, and the batch is due at 11.0 s.
    Advance(0.2);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(path) == 2 && !net().IsSendAndWait(); }));
    EXPECT_EQ(BatchNames(server.RequestsTo(path)[1]),
              (std::vector<std::string>{"e3", "e4", "e5", "e6"}));
    // The second request meets no fault, and the server's usual reply clears the whole batch.
    EXPECT_TRUE(Names().empty());
}

TEST_F(NetEventsTest, WaitingEventsAreBoundedAndTheOverflowIsLoggedOnce) {
    // An empty callback is accepted here.
    net().SetEventsUID({}, "u");
    eng::LogCapture log;
    // Five events more than the limit are added, yet the warning must appear once and not five
    // times.
    for (size_t i = 0; i < service::NetBase::kMaxEvents + 5; ++i)
        Add("e" + std::to_string(i));
    EXPECT_EQ(Names().size(), service::NetBase::kMaxEvents);
    EXPECT_EQ(Names().front(), "e0");  // the oldest are kept: they may be in flight
    EXPECT_EQ(log.Count("newer ones are dropped"), 1);
}

TEST_F(NetEventsTest, ResultIsBoundByTheBatchAndANegativeOneRemovesNothing) {
    net().SetEventsUID({}, "u");
    const std::string path = EventsPath();
    // The first batch holds only a and b, so a Result of 10 has to be cut to 2.
    server.AddFault(Fault(path, FaultKind::Reply, 1, 1, R"({"Result":10})", 300));
    server.AddFault(Fault(path, FaultKind::Reply, 2, 1, R"({"Result":-1})"));
    server.AddFault(Fault(path, FaultKind::Status500, 3, 1));
    server.AddFault(Fault(path, FaultKind::Reply, 4, 1, R"(not json)"));
    Add("a");
    Add("b");
    Advance(5.6);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(path) == 1; }));
    ASSERT_TRUE(net().IsSendAndWait());
    Add("c");  // not in the batch: a Result of 10 must not remove it
    ASSERT_TRUE(PumpUntil([&] { return !net().IsSendAndWait(); }));
    EXPECT_EQ(Names(), std::vector<std::string>{"c"});

    // The three batches meet a negative Result, a failed status and an unreadable body in turn.
    // None confirms anything, so c stays and is sent again each time. 11.1 s covers the two
    // periods between sends.
    for (int batch = 2; batch <= 4; ++batch) {
        Advance(11.1);
        ASSERT_TRUE(
            PumpUntil([&] { return server.CountTo(path) == batch && !net().IsSendAndWait(); }));
        EXPECT_EQ(Names(), std::vector<std::string>{"c"}) << batch;
    }
    // The negative count and the unreadable reply were reported.
    ASSERT_TRUE(PumpUntilServed(kCrash, 2));
    // The reports for batches 2 and 4 are the first two to arrive, so the failed status of batch 3
    // put none between them.
    auto reports = server.RequestsTo(kCrash);
    EXPECT_EQ(reports[0].Field("Details"), "U_SDK: NetBase: OnReceiveSendEvents: ???");
    EXPECT_EQ(reports[0].Field("Report"), "402: Result = -1");
    EXPECT_EQ(reports[1].Field("Details"), "U_SDK: TEvents: Parse: ???");
    // Searching backwards from position 0 can only match at the start, so this checks the code and
    // leaves the rest of the message open.
    EXPECT_EQ(reports[1].Field("Report").rfind("401: ", 0), 0u);
}

TEST_F(NetEventsTest, ASecondStartIsIgnoredAndEventsBypassABlockedQueue) {
    net().SetEventsUID({}, "first");
    const std::string url = net().EventsUrl();
    bool second = false;
    net().SetEventsUID([&](bool) { second = true; }, "second");
    // The second callback is not called at all, not even with false, and the first user id and
    // address stay in force.
    EXPECT_FALSE(second);
    EXPECT_EQ(net().EventsUid(), "first");
    EXPECT_EQ(net().EventsUrl(), url);

    server.AddFault(Fault(kLoaded, FaultKind::Status500));
    net().SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, "");
    ASSERT_TRUE(PumpUntilServed(kLoaded, 1));
    Add("x");
    // 5.6 s is enough for the events channel but less than the 8.9 s resend period, so the failed
    // head is still at one attempt below.
    Advance(5.6);
    ASSERT_TRUE(
        PumpUntil([&] { return server.CountTo(EventsPath()) == 1 && !net().IsSendAndWait(); }));
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(server.CountTo(kLoaded), 1);
}

TEST_F(NetEventsTest, AnEmptyUserIdIsSentAsZero) {
    net().SetEventsUID({}, "");
    // The replacement is made when the id is stored, so the getter and the sent field agree.
    EXPECT_EQ(net().EventsUid(), "0");
    Add("x");
    Advance(5.6);
    ASSERT_TRUE(PumpUntil([&] { return server.CountTo(EventsPath()) == 1; }));
    EXPECT_EQ(server.RequestsTo(EventsPath())[0].Field("Uid"), "0");
}

TEST(NetBaseLifetime, EndsWithTheEngineEvenWithSendsInFlight) {
    // The server is declared outside the block so that it outlives the engine and the requests
    // still open on it.
    devserver::DevServer server;
    ASSERT_TRUE(server.Start());
    server.AddFault({"/scenario/api/init", FaultKind::Stall, 1, 0, 0, ""});
    {
        testing_support::TestEngine engine;
        auto* host = engine->CreateObject("Host")->AddComponent<net_testing::Host>();
        service::dbLocal::Create();
        service::DevInfo::Create("com.toygarage.test", service::EStoreType::_GOOGLE_PLAY);
        service::NetRequestDef def;
        def.sequenceHost = host;
        def.settings.PointAllAt(server.BaseUrl());
        service::NetRequest::Create(std::move(def));
        int calls = 0;
        service::NetRequest::_this()->OrvantInit(
            [&](const std::string&, const std::any&) { ++calls; }, EAdUnitType::_SELECT, "0", true);
        service::NetRequest::_this()->SetEventsUID({}, "u");
        service::NetRequest::_this()->AddEvents("a", "b", "c", 1);
        // Steps of zero length let the sends get under way without moving frame time. The stalled
        // init cannot answer, so the callback count stays 0.
        for (int i = 0; i < 5; ++i)
            engine.Step(0);
        EXPECT_EQ(calls, 0);
        // The request object is also where error reports go, so both pointers have to be cleared
        // together when the engine ends; a leftover one would point at a destroyed object.
        EXPECT_EQ(service::CrashReports::Get(), service::NetRequest::_this());
    }
    EXPECT_EQ(service::NetRequest::_this(), nullptr);
    EXPECT_EQ(service::CrashReports::Get(), nullptr);
}

TEST(NetBaseDecodeReply, InflatesOnlyGzipBodiesOfGzipRequestsWithinTheBound) {
    using service::NetBase;
    const std::string packed = eng::Gzip::Compress("{\"Q\":[]}");
    // One MiB of spaces compresses very well but inflates far past the limit of 1000 bytes used
    // below.
    const std::string bomb = eng::Gzip::Compress(std::string(1 << 20, ' '));
    struct Case {
        const char* what;
        std::string body;
        bool gzip;
        // No value means the body was refused, while an empty string is a valid reply that had
        // nothing in it.
        std::optional<std::string> text;
    };
    // The gzip flag says what the request asked for, not what came back, so plain text passes with
    // it set. A body is inflated only if it is gzip and the flag is set; otherwise it is kept as
    // text, with invalid bytes such as 0xFF replaced by U+FFFD.
    const Case cases[] = {
        {"plain text", "{\"A\":1}", true, "{\"A\":1}"},
        {"empty", "", true, ""},
        {"gzip body", packed, true, "{\"Q\":[]}"},
        {"gzip body, plain request", packed, false, eng::Utf8::Sanitize(packed)},
        {"corrupt gzip", std::string("\x1f\x8bxyz", 5), true, std::nullopt},
        {"too large", bomb, true, std::nullopt},
        {"invalid UTF-8", "a\xFF", false, "a\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NetBase::DecodeReply(c.body, c.gzip, 1000), c.text) << c.what;
    }
}

}  // namespace
