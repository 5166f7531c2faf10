/*
 * Calls the request builder's methods and checks what the in-process dev server recorded: form
 * fields in order, query values, route, and the effects of replies. A test first makes the builder
 * with CreateRequest, because net() dereferences the instance, then sends and pumps frames until
 * the reply is handled, and only then reads the server's record. SentBy wraps that cycle and
 * leaves the builder's time in a member, which the table of cases needs to predict the T field.
 * Separate tests cover the bounded crash queue, image loading and the event text, the last of
 * which needs no server.
 */
#include "service/net/NetRequest.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "service/net/NetFixture.h"
#include "service/net/TOrvant_Init.h"
#include "service/net/TRate.h"

#include <nlohmann/json.hpp>

#include <clocale>

namespace {

using eng::FormField;
using net_testing::NetFixture;
using service::EAdNetworkType;
using service::EAdUnitType;
using service::EContentRating;
using service::NetRequest;
using Fields = std::vector<FormField>;

// The fields of the device the fixture's plugin answered for.
const Fields kDefault = {
    {"Bundle", "com.toygarage.test"}, {"GAID", "client-1"}, {"GaidType", "1"}, {"OSint", "0"}};

// Takes the first list by value, so the shared kDefault can be passed in without being changed.
// The second list goes behind it, and this order counts because forms are compared as whole
// vectors.
Fields Concat(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The scenario fields for the test device (1280 x 720, landscape, English).
Fields Scenario(const char* test, const char* adType, const char* reset) {
    // Test is expected twice: first with the caller's value, then with a fixed 0. A form is a list
    // of pairs and not a map, so a lost or swapped duplicate makes the comparison fail.
    return Concat(kDefault, {{"Test", test},
                             {"Test", "0"},
                             {"SDKVerC", "6.1.1.6"},
                             {"BundleVer", "42"},
                             {"H", "720"},
                             {"W", "1280"},
                             {"ScreenOrientation", "3"},
                             {"Lang", "EN"},
                             {"OSV", "OS 13"},
                             {"Make", "TestDevice"},
                             {"Model", "TestModel"},
                             {"AdTypeId", adType},
                             {"ResetQueue", reset}});
}

// The ad event fields (an empty ad id is not sent), then `extra`.
Fields AdEvent(const char* network, const char* price, const char* adId, const char* adType,
               const std::string& time, const Fields& extra = {}) {
    // The list is built in the order of sending: device fields, network and price, the optional ad
    // id, then the common tail. Fields of a single event kind, such as RuleId, come last through
    // `extra`.
    Fields f = Concat(kDefault, {{"AdNetworkId", network}, {"AdPriceLevel", price}});
    // Looks at the first character, so adId must be a valid C string; pass "" and not null for no
    // id.
    if (*adId) f.push_back({"ZeloAdId", adId});
    f = Concat(f, {{"BundleVer", "42"}, {"AdTypeId", adType}, {"T", time}, {"SDKVerC", "6.1.1.6"}});
    return Concat(f, extra);
}

// Adds the send-and-inspect helper to the fixture. GoogleTest makes a new object for each test, so
// server records and `time` start fresh every time.
class NetRequestTest : public NetFixture {
protected:
    // Runs a builder and answers the one request it sent to `path`.
    devserver::RecordedRequest SentBy(const std::function<void()>& build, const std::string& path) {
        // Counted before sending, because several cases share a path. With two init requests
        // already recorded, the wait must look for the third, or it would end at once and return
        // an old request.
        int before = server.CountTo(path);
        build();
        // Read straight after the build, before a frame is pumped, so that it can stand for the T
        // value the builder has just put in the form.
        time = net().GetTime();
        EXPECT_TRUE(PumpUntilServed(path, before + 1)) << path;
        // The newest record is the one just sent. If nothing arrived, an empty record is returned,
        // so the caller's comparisons fail and back() is not called on an empty list.
        auto all = server.RequestsTo(path);
        return all.empty() ? devserver::RecordedRequest{} : all.back();
    }
    // The builder's time at the last SentBy call. It is overwritten by the next call, so use it
    // before sending again.
    std::string time;
};

// One row of the table: a call on the builder, the path it must reach and the form it must send.
// The expected form is a function because T is known only after the call was made; rows without a
// T field ignore the argument.
struct BuilderCase {
    const char* name;
    std::function<void(service::INetRequest&)> build;
    const char* path;
    std::function<Fields(const std::string& time)> fields;
};

// For cases that look at the request alone. The reply is still delivered, but nothing in it is
// parsed or stored.
auto noReply = [](const std::string&, const std::any&) {};

const std::vector<BuilderCase>& Cases() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The generic lambdas receive the builder as INetRequest, so a row can call only what
    // that interface offers.
    static const std::vector<BuilderCase> cases = {
        {"install", [](auto& n) { n.OnInstallRefferer("utm_source=a&b"); }, "/events/api/install",
         [](const std::string&) {
             // The & in the referrer must come back unchanged after form encoding and decoding.
             // Crash reports differ: there it is replaced.
             return Concat(kDefault, {{"SDKVerC", "6.1.1.6"}, {"UtmRaw", "utm_source=a&b"}});
         }},
        {"init, children",
         [](auto& n) { n.OrvantInit(noReply, EAdUnitType::_SELECT, "0,1,2", true); },
         "/scenario/api/init",
         [](const std::string&) {
             // _SELECT is sent as -2 and the true flag as ResetQueue 1. The list of ad types
             // follows the scenario fields; the next row shows that an empty list sends no
             // AdTypeList at all, not an empty one.
             return Concat(Scenario("0", "-2", "1"), {{"AdTypeList", "0,1,2"}});
         }},
        {"init, empty list left out",
         [](auto& n) { n.OrvantInit(noReply, EAdUnitType::_REWARD, "", false); },
         "/scenario/api/init", [](const std::string&) { return Scenario("0", "2", "0"); }},
        {"gs", [](auto& n) { n.OrvantScenarioGet(noReply, EAdUnitType::_INTERSTITIAL, false); },
         "/scenario/api/gs", [](const std::string&) { return Scenario("0", "1", "0"); }},
        {"gs, unknown ad type",
         [](auto& n) { n.OrvantScenarioGet(noReply, static_cast<EAdUnitType::E>(7), true); },
         "/scenario/api/gs", [](const std::string&) { return Scenario("0", "-99", "1"); }},
        {"session", [](auto& n) { n.SendSessionTime(75); }, "/session/api/session",
         [](const std::string&) {
             // This form is written out in full because its order is its own: the session event
             // carries no ad fields and no T.
             return Concat(kDefault, {{"OSV", "OS 13"},
                                      {"BundleVer", "42"},
                                      {"TimerSec", "75"},
                                      {"SDKVerC", "6.1.1.6"}});
         }},
        {"loaded, empty ad id left out",
         [](auto& n) { n.SendEventLoaded(EAdNetworkType::_ADMOB, EAdUnitType::_BANNER, 2, ""); },
         "/events/api/ETAdLoaded",
         [](const std::string& t) { return AdEvent("3", "2", "", "0", t); }},
        {"load failed",
         [](auto& n) {
             n.SendEventLoadFailed(EAdNetworkType::_IRON_SOURCE, EAdUnitType::_REWARD, 0, "z9", 3);
         },
         "/events/api/ETLoadFailed",
         [](const std::string& t) {
             // The arguments 8, 0, z9 and 2 are network, price, ad id and ad type; price level 0
             // is sent and not treated as missing. The error type follows the common fields.
             return AdEvent("8", "0", "z9", "2", t, {{"ErrorType", "3"}});
         }},
        {"showing",
         [](auto& n) {
             n.SendEventShowing(EAdNetworkType::_CROSS_PROMOTION, EAdUnitType::_INTERSTITIAL, 1, 12,
                                "ad-7");
         },
         "/events/api/ETShow",
         [](const std::string& t) {
             return AdEvent("0", "1", "ad-7", "1", t, {{"RuleId", "12"}});
         }},
        {"show error",
         [](auto& n) {
             // Here the price level and ad id come before the ad type, unlike in the other event
             // calls, so take care when copying a row.
             n.SendEventShowingError(EAdNetworkType::_ADMOB, 2, "", EAdUnitType::_BANNER,
                                     "no fill");
         },
         "/events/api/ETShowError",
         [](const std::string& t) {
             return AdEvent("3", "2", "", "0", t, {{"Error", "no fill"}});
         }},
        {"click",
         [](auto& n) {
             n.SendEventClick(EAdNetworkType::_EXCHANGE, EAdUnitType::_BANNER, 1, 4, "c1");
         },
         "/events/api/ETClick",
         [](const std::string& t) {
             return AdEvent("1", "1", "c1", "0", t, {{"RuleId", "4"}});
         }},
        {"reward, ignore",
         [](auto& n) { n.SendEventRewarded(noReply, EAdNetworkType::_ADMOB, 2, 31, "", true); },
         "/events/api/ETReward",
         [](const std::string& t) {
             // The call takes no ad type, yet the form must carry AdTypeId 2, the value of _REWARD
             // in the rows above.
             return AdEvent("3", "2", "", "2", t, {{"RuleId", "31"}, {"RewardIgnore", "1"}});
         }},
        {"rate before any rate reply", [](auto& n) { n.SendRateAppResult(noReply, 1); },
         "/events/api/ETRateApp",
         [](const std::string& t) {
             // With no question id known yet, RuleId is still sent, as -1.
             return AdEvent("0", "1", "", "0", t, {{"RuleId", "-1"}});
         }},
        {"crash report", [](auto& n) { n.SendCrashReport("det", "a&b&&c"); }, "/crash/report",
         [](const std::string& t) {
             // Each & of the message becomes $, one for one, so "a&b&&c" arrives as "a$b$$c" with
             // its length kept.
             return Concat(kDefault, {{"SDKVerC", "6.1.1.6"},
                                      {"OSV", "OS 13"},
                                      {"Make", "TestDevice"},
                                      {"Model", "TestModel"},
                                      {"BundleVer", "42"},
                                      {"Details", "det"},
                                      {"Report", "a$b$$c"},
                                      {"T", t}});
         }},
        {"crash report, empty message left out", [](auto& n) { n.SendCrashReport("det", ""); },
         "/crash/report",
         [](const std::string& t) {
             // Only Report drops out when the message is empty; Details and T keep their places.
             return Concat(kDefault, {{"SDKVerC", "6.1.1.6"},
                                      {"OSV", "OS 13"},
                                      {"Make", "TestDevice"},
                                      {"Model", "TestModel"},
                                      {"BundleVer", "42"},
                                      {"Details", "det"},
                                      {"T", t}});
         }},
    };
    return cases;
}

// All rows run on one builder and one server, in table order. A failed row is reported under its
// name and does not stop the rows after it.
TEST_F(NetRequestTest, EveryBuilderSendsItsFieldsInOrder) {
    CreateRequest();
    for (const BuilderCase& c : Cases()) {
        // Goes through _this(), the interface pointer, whereas net() gives the concrete class.
        auto sent = SentBy([&] { c.build(*NetRequest::_this()); }, c.path);
        // Compares names, values, duplicates and order in one step. SentBy has already set `time`
        // for this row, so the two lines must keep their order.
        EXPECT_EQ(sent.form, c.fields(time)) << c.name;
        EXPECT_EQ(sent.method, "POST") << c.name;
        EXPECT_EQ(sent.Query("id"), "acc-1") << c.name;
        EXPECT_EQ(sent.Query("token"), "tok-secret") << c.name;
        // The first path segment names the server. In "/events/api/install" the second slash is at
        // index 7, so substr(1, 6) gives "events".
        EXPECT_EQ(sent.route.server,
                  std::string(c.path).substr(1, std::string(c.path).find('/', 1) - 1))
            << c.name;
    }
}

TEST_F(NetRequestTest, ScenarioRequestsOfOlderAudiencesCarryYearOfBirthAndGender) {
    // These values must be set in the definition, before the builder is created from it.
    CreateRequest([](service::NetRequestDef& d) {
        d.isTesting = true;
        d.contentRating = EContentRating::_TEEN;
        d.rateQuestionId = [] { return 7; };
    });
    auto init = SentBy([&] { net().OrvantInit(noReply, EAdUnitType::_SELECT, "2", true); },
                       "/scenario/api/init");
    // isTesting turns the first Test field into 1 while the second stays 0. YOB and Gender come
    // after the scenario fields but before AdTypeList.
    EXPECT_EQ(init.form, Concat(Scenario("1", "-2", "1"),
                                {{"YOB", "0"}, {"Gender", "O"}, {"AdTypeList", "2"}}));
    auto rate = SentBy([&] { net().SendRateAppResult(noReply, 0); }, "/events/api/ETRateApp");
    // The id comes from the rateQuestionId callback, 7, in place of the -1 sent when no id is
    // known.
    EXPECT_EQ(rate.Field("RuleId"), "7");
}

TEST_F(NetRequestTest, TheRateReplysQuestionIdGoesBackWithTheNextRateResult) {
    CreateRequest();
    // TRate::Parse is the reply callback here. SentBy returns after the reply was handled and one
    // more frame has run, so the question id is stored before the next lines read it.
    auto first =
        SentBy([&] { net().SendRateAppResult(service::TRate::Parse, 4); }, "/events/api/ETRateApp");
    EXPECT_EQ(first.Field("RuleId"), "-1");
    // The canned reply is {"N":0,"Q":7,"R":4}.
    EXPECT_EQ(service::TRate::_QID(), 7);
    auto next = SentBy([&] { net().SendRateAppResult(noReply, 5); }, "/events/api/ETRateApp");
    // The second request must carry the 7 from the first reply; its own callback parses nothing.
    EXPECT_EQ(next.Field("RuleId"), "7");
}

TEST_F(NetRequestTest, TheInitReplyReachesTheStoreThroughThePipeline) {
    CreateRequest();
    bool read = false;
    SentBy(
        [&] {
            // The lambda writes to `read` by reference. That works because SentBy pumps until the
            // reply is handled, while the variable is still in scope.
            net().OrvantInit([&](const std::string& text,
                                 const std::any&) { read = service::TOrvant_Init::Parse(text); },
                             EAdUnitType::_ALL, "0,1,2", false);
        },
        kInit);
    // Proves that the callback ran and the text parsed; without it, a wrong stored value below
    // could not be told from a reply that never came.
    EXPECT_TRUE(read);
    // From the canned, gzip-compressed init reply.
    EXPECT_EQ(service::dbLocal::_this()->_sessionPeriod(), 60);
    EXPECT_EQ(service::dbLocal::_this()->_domenUrlImage(), "http://127.0.0.1:8765/img/");
}

TEST_F(NetRequestTest, ErrorReportsFormatDetailsAndMessage) {
    CreateRequest();
    // `warn` picks CrashWarn or CrashError; the next four are its arguments and the last two are
    // the expected form fields.
    struct Case {
        bool warn;
        const char *cls, *method, *code, *message, *details, *report;
    };
    const Case cases[] = {
        {false, "DevInfo", "OnCreate", "401", "_clientId.Length = 0",
         "U_SDK: DevInfo: OnCreate: ???", "401: _clientId.Length = 0"},
        {true, "TOrvant_Scenario", "ParseScenario : _BANNER", "402", "bad & worse",
         "U_SDK: TOrvant_Scenario: ParseScenario : _BANNER: !!!", "402: bad $ worse"},
        {false, "X", "Y", "", "only the message", "U_SDK: X: Y: ???", "only the message"},
    };
    for (const Case& c : cases) {
        auto sent = SentBy(
            [&] {
                if (c.warn) {
                    service::CrashReports::CrashWarn(c.cls, c.method, c.code, c.message);
                } else {
                    service::CrashReports::CrashError(c.cls, c.method, c.code, c.message);
                }
            },
            "/crash/report");
        EXPECT_EQ(sent.Field("Details"), c.details);
        EXPECT_EQ(sent.Field("Report"), c.report);
    }
}

// A report carries outside text (a reply, a parser's message): it is cut, and
// while the crash server is down the queue stays small in bytes too.
TEST_F(NetRequestTest, ErrorReportsAreCutAndTheirQueueIsBoundedInBytes) {
    CreateRequest();
    server.AddFault({kCrash, devserver::FaultKind::Status500, 1, 0, 0, ""});
    // One mebibyte for each report: 240 of them uncut would need 240 MiB, so the queue can stay
    // within its bound only if texts are cut or reports dropped.
    const std::string huge(1 << 20, 'x');
    for (int i = 0; i < 240; ++i)
        service::CrashReports::CrashError("TOrvant_Init", "Parse", "401", huge);
    // The byte bound holds before the count does.
    EXPECT_LE(net().QueueBytes(), service::NetBase::kQueueByteLimit);
    // More than 100 reports must still fit, which shows that the texts are cut before queueing. A
    // queue holding a few huge reports would pass the byte check alone.
    EXPECT_GT(net().QueueSize(), 100u);
    EXPECT_LT(net().QueueSize(), service::NetBase::kQueueLimit);
    ASSERT_TRUE(PumpUntilServed(kCrash, 1));
    auto sent = server.RequestsTo(kCrash);
    ASSERT_FALSE(sent.empty());
    EXPECT_LE(sent[0].Field("Report").size(), service::NetRequest::kMaxReportBytes);
    // Ten characters: "401: " and five of the message. The start, with the code, must survive the
    // cut.
    EXPECT_EQ(sent[0].Field("Report").substr(0, 10), "401: xxxxx");
}

// With false, the fixture never calls DevInfo's OnCreate, so the client id, OS text and bundle
// version have not been supplied when the builder is made.
class NetRequestBeforePluginTest : public NetFixture {
protected:
    NetRequestBeforePluginTest() : NetFixture(/*answerPlugin=*/false) { CreateRequest(); }
};

TEST_F(NetRequestBeforePluginTest, EmptyDeviceValuesAreLeftOut) {
    net().OnInstallRefferer("");
    ASSERT_TRUE(PumpUntilServed("/events/api/install", 1));
    auto sent = server.RequestsTo("/events/api/install")[0];
    // GAID, and UtmRaw for the empty referrer, are missing as whole fields, while the numeric
    // GaidType and OSint are sent as 0. The extra parentheses keep the macro from splitting the
    // braced list at its commas.
    EXPECT_EQ(sent.form, (Fields{{"Bundle", "com.toygarage.test"},
                                 {"GaidType", "0"},
                                 {"OSint", "0"},
                                 {"SDKVerC", "6.1.1.6"}}));
}

TEST(NetRequestEventText, IsJsonWithEscapedStringsAndALocaleFreeValue) {
    // The value is sent as JSON text, "1.5", but the time as a number.
    EXPECT_EQ(NetRequest::EventText("level", "start", "", 1.5f, 1700000000123),
              R"({"U0":"level","U1":"start","U2":"","U3":"1.5","T":1700000000123})");
    std::string tricky = NetRequest::EventText("say \"hi\"", "back\\slash", "line\nbreak", 2, 5);
    // Parsing the text back checks the escaping by its result, whichever valid escape was written.
    auto j = nlohmann::json::parse(tricky);
    EXPECT_EQ(j["U0"], "say \"hi\"");
    EXPECT_EQ(j["U1"], "back\\slash");
    EXPECT_EQ(j["U2"], "line\nbreak");
    EXPECT_EQ(j["U3"], "2");
    EXPECT_EQ(j["T"], 5);

    // The texts are the short form of the float itself. Widening 0.1f to double and printing all
    // its digits would give 0.10000000149 and more.
    const std::pair<float, const char*> values[] = {{0.1f, "0.1"},         {-3.25f, "-3.25"},
                                                    {100000.0f, "100000"}, {0.00002f, "0.00002"},
                                                    {1e20f, "1e+20"},      {0.0f, "0"}};
    // A comma locale, where one is installed, changes nothing.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string the pointer refers to.
    std::string saved = old ? old : "C";
    // Where the locale is missing, the call returns null and leaves the old one set; the loop then
    // still checks the values, just not against a decimal comma.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const auto& [value, text] : values) {
        auto e = nlohmann::json::parse(NetRequest::EventText("n", "s", "x", value, 0));
        EXPECT_EQ(e["U3"], text);
    }
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace

namespace {

class NetRequestImageTest : public NetFixture {
protected:
    NetRequestImageTest() { CreateRequest(); }
};

TEST_F(NetRequestImageTest, DownloadsTexturesAndSpritesAndAnswersNullOnFailure) {
    std::shared_ptr<eng::Texture> texture;
    std::shared_ptr<eng::Sprite> sprite, centred;
    // Counts callbacks, not successes: a failed load also calls back, with null. The wait below
    // therefore ends in either case and the null checks tell which image failed.
    int calls = 0;
    auto* loader = NetRequest::_thisLoadSprite();
    loader->LoadTexture(server.BaseUrl() + "/img/icon.png", [&](auto t) {
        texture = t;
        ++calls;
    });
    loader->LoadSprite(server.BaseUrl() + "/img/screen.png", 2, {0, 1}, [&](auto s) {
        sprite = s;
        ++calls;
    });
    // This overload takes no pivot, and the sprite must then be centred, with pivot x 0.5.
    loader->LoadSprite(server.BaseUrl() + "/img/c.png", 4, [&](auto s) {
        centred = s;
        ++calls;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 3; }));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixel(1, 2), (eng::Color32{0x33, 0x66, 0xcc, 0xff}));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->size().x, 2.0f);
    EXPECT_EQ(sprite->pivot().y, 1.0f);
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->pivot().x, 0.5f);

    // A missing image and bytes that are no image.
    server.AddFault({"/img/text.png", devserver::FaultKind::Reply, 1, 0, 0, "not an image"});
    std::vector<bool> nulls;
    loader->LoadTexture(server.BaseUrl() + "/img/missing.jpg",
                        [&](auto t) { nulls.push_back(!t); });
    loader->LoadSprite(server.BaseUrl() + "/img/text.png", 1, [&](auto s) { nulls.push_back(!s); });
    // Starts with a value so that the empty optional handed over on failure differs from a
    // callback that never ran.
    std::optional<std::string> bytes = "unset";
    loader->LoadImageBytes(server.BaseUrl() + "/nothing", [&](auto b) { bytes = b; });
    ASSERT_TRUE(PumpUntil([&] { return nulls.size() == 2 && !bytes; }));
    // Both entries are the same, so the order in which the two failures arrive does not matter.
    EXPECT_EQ(nulls, (std::vector<bool>{true, true}));
}

}  // namespace
