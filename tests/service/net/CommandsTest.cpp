/*
 * Pins the table that maps command numbers to path, server and request flags, and the parser that
 * reads the Result count from an events reply. Both are checked as plain lookups, with no network
 * involved.
 */
#include "service/net/Commands.h"

#include "service/net/TEvents.h"

#include <gtest/gtest.h>

namespace {

using service::Commands;

TEST(Commands, PathsServersAndPrefixes) {
    using S = Commands::Server;
    struct Case {
        int number;
        const char* path;
        S server;
        bool api;
        bool gzip;
    };
    // The numbers are not contiguous: 6, 7 and 8 have no command. Reserve has an empty path, so an
    // empty path alone does not mark an unused number; its server does.
    const Case cases[] = {
        {0, "/init", S::Scenario, true, true},
        {1, "/gs", S::Scenario, true, true},
        {2, "", S::Reserve, false, true},
        {3, "/session", S::Session, true, false},
        {4, "/install", S::Events, true, false},
        {5, "/ETRateApp", S::Events, true, false},
        {9, "/ETAdLoaded", S::Events, true, false},
        {10, "/ETLoadFailed", S::Events, true, false},
        {11, "/ETShow", S::Events, true, false},
        {12, "/ETShowError", S::Events, true, false},
        {13, "/ETClick", S::Events, true, false},
        {14, "/ETReward", S::Events, true, false},
        {15, "/report", S::CrashReport, false, false},
        {16, "/events", S::CustomEvents, true, false},
    };
    for (const Case& c : cases) {
        auto e = static_cast<Commands::E>(c.number);
        EXPECT_EQ(Commands::GetValue(c.number), c.path) << c.number;
        EXPECT_EQ(Commands::GetServer(e), c.server) << c.number;
        EXPECT_EQ(Commands::IsApi(e), c.api) << c.number;
        EXPECT_EQ(Commands::IsGzipReply(e), c.gzip) << c.number;
    }
    // Covers numbers below the table, in its gap and above it.
    for (int unused : {-1, 6, 7, 8, 17, 1000}) {
        EXPECT_EQ(Commands::GetValue(unused), "") << unused;
        EXPECT_EQ(Commands::GetServer(static_cast<Commands::E>(unused)), S::None);
    }
}

TEST(TEvents, ReadsResultAndAnswersZeroForUnreadableReplies) {
    // Only a JSON integer that fits an int counts, so a string, a fraction and a boolean all give
    // 0. The last value is 2^64 - 1, which would turn into -1 if it were simply narrowed. Negative
    // numbers pass through, leaving the caller to deal with them.
    const std::pair<const char*, int> cases[] = {
        {R"({"Result":2})", 2},
        {R"({"Result":-4,"x":1})", -4},
        {R"({})", 0},
        {"", 0},
        {"[]", 0},
        {"{", 0},
        {R"({"Result":"2"})", 0},
        {R"({"Result":2.5})", 0},
        {R"({"Result":true})", 0},
        {R"({"Result":99999999999})", 0},
        {R"({"Result":18446744073709551615})", 0},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(service::TEvents::Parse(text), result) << text;
}

}  // namespace
