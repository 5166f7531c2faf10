/*
 * Checks how network settings are put together: JSON text applied over existing values, bad values
 * refused one at a time, and one base address spread over all servers. Apply changes the object it
 * is given and adds to a list of errors, so the tests compare the object before and after. The run
 * test follows the whole path, from files, environment and server override through Load into a
 * builder that reaches the dev server. The override and the environment are shared by the process
 * and must be undone after use.
 */
#include "service/net/NetSettings.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "service/net/NetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using service::NetSettings;

TEST(NetSettings, AppliesKeysOverTheEarlierValues) {
    NetSettings s;
    s.token = "keep";
    std::vector<std::string> errors;
    ASSERT_TRUE(NetSettings::Apply(
        R"({"servers":{"scenario":"https://s.example","customEvents":"http://cNN.example"},
        "accountId":"a b&c","http":{"totalTimeoutMs":500,"maxInflatedBytes":1024}})",
        s, errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(s.scenarioUrl, "https://s.example");
    EXPECT_EQ(s.customEventsUrl, "http://cNN.example");
    EXPECT_EQ(s.token, "keep");
    EXPECT_EQ(s.limits.totalTimeoutMs, 500);
    // Siblings of a given key keep their value: the text sets totalTimeoutMs, so connectTimeoutMs
    // stays at its default.
    EXPECT_EQ(s.limits.connectTimeoutMs, eng::HttpLimits{}.connectTimeoutMs);
    EXPECT_EQ(s.maxInflatedBytes, 1024u);
    // Both values are percent-encoded, so "a b&c" becomes "a%20b%26c". A raw & would end the id
    // early and begin another parameter.
    EXPECT_EQ(s.AuthToken(), "?id=a%20b%26c&token=keep");
    EXPECT_EQ(s.BaseUrl(service::Commands::Server::Scenario), "https://s.example");
}

TEST(NetSettings, BadValuesKeepTheEarlierOnesAndAreNamed) {
    // `object` is the expected return value: false only when the text is no JSON object. One bad
    // value inside an object still returns true and is reported through the errors.
    struct Case {
        const char* json;
        bool object;
        const char* error;
    };
    const Case cases[] = {
        {"", false, "not a JSON object"},
        {"[1]", false, "not a JSON object"},
        {"{broken", false, "not a JSON object"},
        {R"({"servers":[]})", true, "servers must be an object"},
        {R"({"servers":{"events":"ftp://x"}})", true, "servers.events"},
        {R"({"servers":{"crash":"file:///etc"}})", true, "servers.crash"},
        {R"({"servers":{"session":7}})", true, "servers.session"},
        {R"({"token":5})", true, "token must be text"},
        {R"({"http":{"totalTimeoutMs":0}})", true, "http.totalTimeoutMs"},
        {R"({"http":{"maxReplyBytes":"big"}})", true, "http.maxReplyBytes"},
        {R"({"http":{"lowSpeedSeconds":1.5}})", true, "http.lowSpeedSeconds"},
        {R"({"http":3})", true, "http must be an object"},
    };
    for (const Case& c : cases) {
        NetSettings s;
        s.PointAllAt("http://base");
        s.token = "t";
        // A copy of the state before Apply, since a refused value must leave the earlier one and
        // not a default.
        NetSettings before = s;
        std::vector<std::string> errors;
        EXPECT_EQ(NetSettings::Apply(c.json, s, errors), c.object) << c.json;
        // Stops the test here if the list is empty, because the next line reads errors[0]. Exactly
        // one error also means that a bad value is not reported twice.
        ASSERT_EQ(errors.size(), 1u) << c.json;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
        EXPECT_EQ(s.eventsUrl, before.eventsUrl);
        EXPECT_EQ(s.crashUrl, before.crashUrl);
        EXPECT_EQ(s.token, "t");
        EXPECT_EQ(s.limits.totalTimeoutMs, before.limits.totalTimeoutMs);
    }
}

TEST(NetSettings, PointAllAtGivesEveryServerItsPrefix) {
    NetSettings s;
    s.PointAllAt("http://127.0.0.1:9/");
    // The slash at the end of the base is dropped before the prefix is added; otherwise the
    // address would contain "//scenario".
    EXPECT_EQ(s.scenarioUrl, "http://127.0.0.1:9/scenario");
    EXPECT_EQ(s.reserveUrl, "http://127.0.0.1:9/reserve");
    EXPECT_EQ(s.eventsUrl, "http://127.0.0.1:9/events");
    EXPECT_EQ(s.sessionUrl, "http://127.0.0.1:9/session");
    EXPECT_EQ(s.crashUrl, "http://127.0.0.1:9/crash");
    // NN stays in the address as written; it is not replaced at this point.
    EXPECT_EQ(s.customEventsUrl, "http://127.0.0.1:9/customNN");
}

// The shipped settings, a per-run override file and --server, as a run of the
// program reads them; the pipeline then talks to the dev server.
class NetSettingsRunTest : public net_testing::NetFixture {};

TEST_F(NetSettingsRunTest, TheShippedSettingsPointedAtTheDevServerReachIt) {
    testing_support::TempDir dir;
    // Holds the token alone, so the other values checked below must come from elsewhere.
    dir.Write("override.json", R"({"token":"run-token"})");
    ::setenv("TOYGARAGE_NET_CONFIG", (dir / "override.json").c_str(), 1);
    NetSettings::SetServerOverride(server.BaseUrl());
    // The account comes from the ads settings; the override file's token
    // wins over theirs (the repository's is empty).
    NetSettings s = NetSettings::Load(eng::Resources(TG_TEST_ASSETS_DIR), "toygarage", "ads-token");
    // Undone as soon as Load has read them and before the checks, so that a later test in this
    // process does not load this server or a deleted file.
    NetSettings::SetServerOverride("");
    ::unsetenv("TOYGARAGE_NET_CONFIG");

    EXPECT_EQ(s.scenarioUrl, server.BaseUrl() + "/scenario");
    EXPECT_EQ(s.accountId, "toygarage");
    EXPECT_EQ(s.token, "run-token");
    EXPECT_EQ(s.limits.totalTimeoutMs, 30000);
    EXPECT_EQ(s.initTimeoutMs, 5000);

    // Replaces all the fixture's settings, including acc-1 and tok-secret, so the query values
    // checked at the end can come only from Load.
    CreateRequest([&](service::NetRequestDef& d) { d.settings = s; });
    bool answered = false;
    net().OrvantInit([&](const std::string& text, const std::any&) { answered = !text.empty(); },
                     service::EAdUnitType::_SELECT, "0,1,2", true);
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    auto init = server.RequestsTo(kInit);
    // Exactly one request, which also makes init[0] valid.
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].Query("id"), "toygarage");
    EXPECT_EQ(init[0].Query("token"), "run-token");
}

TEST(NetSettings, AMissingFileIsLoggedAndLeavesTheDefaults) {
    // An existing but empty folder, so it is the settings file that cannot be found. Load logs
    // this and still returns a usable object.
    testing_support::TempDir empty;
    eng::LogCapture log;
    NetSettings s = NetSettings::Load(eng::Resources(empty.path()));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "NetSettings: cannot read"));
    EXPECT_EQ(s.scenarioUrl, "");
    EXPECT_EQ(s.limits.totalTimeoutMs, eng::HttpLimits{}.totalTimeoutMs);
}

}  // namespace
