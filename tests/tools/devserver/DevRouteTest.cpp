/*
 * Checks how a method and a path map to an endpoint and a server name. A table drives
 * DevRoute::Resolve, and the last lines check which endpoints are compressed.
 */
#include "tools/devserver/DevRoute.h"

#include <gtest/gtest.h>

namespace {

using devserver::DevRoute;
using devserver::Endpoint;

TEST(DevRoute, ResolvesProtocolPathsWithAndWithoutAServerPrefix) {
    struct Case {
        const char* method;
        const char* path;
        Endpoint endpoint;
        const char* server;
    };
    // The server is the single segment in front of the protocol path: "/custom02/api/events" gives
    // "custom02", and "/api/init" gives an empty name. Two segments in front, as in
    // "/a/b/api/init", match nothing. A path that resolves to Unknown also has an empty server,
    // even if its first segment looks like one.
    const Case cases[] = {
        {"POST", "/scenario/api/init", Endpoint::Init, "scenario"},
        {"POST", "/api/init", Endpoint::Init, ""},
        {"POST", "/scenario/api/gs", Endpoint::ScenarioGet, "scenario"},
        {"GET", "/reserve/stat/init/0/acc", Endpoint::Reserve, "reserve"},
        {"POST", "/session/api/session", Endpoint::Session, "session"},
        {"POST", "/events/api/install", Endpoint::Install, "events"},
        {"POST", "/events/api/ETRateApp", Endpoint::RateApp, "events"},
        {"POST", "/events/api/ETShowError", Endpoint::AdEvent, "events"},
        {"POST", "/events/api/ETReward", Endpoint::Reward, "events"},
        {"POST", "/crash/report", Endpoint::CrashReport, "crash"},
        {"POST", "/custom02/api/events", Endpoint::CustomEvents, "custom02"},
        {"GET", "/img/icon.png", Endpoint::Image, ""},
        {"GET", "/video/ad-clip-a.png", Endpoint::Video, ""},
        // Wrong method, unknown command, too deep, empty.
        {"GET", "/scenario/api/init", Endpoint::Unknown, ""},
        {"POST", "/events/api/ETNothing", Endpoint::Unknown, ""},
        {"POST", "/a/b/api/init", Endpoint::Unknown, ""},
        {"GET", "/reserve/stat/init/0", Endpoint::Unknown, ""},
        {"GET", "/img/.png", Endpoint::Unknown, ""},
        {"POST", "", Endpoint::Unknown, ""},
    };
    for (const Case& c : cases) {
        DevRoute r = DevRoute::Resolve(c.method, c.path);
        // EXPECT rather than ASSERT, so one wrong row doesn't hide the rest.
        EXPECT_EQ(r.endpoint, c.endpoint) << c.method << " " << c.path;
        EXPECT_EQ(r.server, c.server) << c.path;
    }
    // Compression is a property of the endpoint alone, not of the request.
    EXPECT_TRUE(DevRoute::IsCompressed(Endpoint::Reserve));
    EXPECT_FALSE(DevRoute::IsCompressed(Endpoint::Session));
}

}  // namespace
