/*
 * Checks command line parsing: a full set of options, the default host, and inputs that must fail
 * with a message.
 */
#include "tools/devserver/DevServerOptions.h"

#include <gtest/gtest.h>

namespace {

using devserver::DevServerOptions;

TEST(DevServerOptions, ParsesTheCommandLine) {
    auto r = DevServerOptions::Parse(
        {"--host", "0.0.0.0", "--port", "0", "--replies", "/r", "--log", "/l.jsonl"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.host, "0.0.0.0");
    // Zero is a valid port here, while -1 and 65536, one past the largest port, are refused below.
    EXPECT_EQ(r.options.port, 0);
    EXPECT_EQ(r.options.repliesDir, "/r");
    EXPECT_EQ(r.options.logFile, "/l.jsonl");
    EXPECT_EQ(DevServerOptions::Parse({}).options.host, "127.0.0.1");

    const std::vector<std::vector<std::string>> bad = {
        {"--port"},     {"--port", "-1"}, {"--port", "65536"}, {"--port", "80x"},
        {"--host", ""}, {"--verbose"},    {"stray"},
    };
    for (const auto& args : bad) {
        auto b = DevServerOptions::Parse(args);
        // Names the failing row by its first argument, so a row must not be empty.
        EXPECT_FALSE(b.ok) << args[0];
        EXPECT_FALSE(b.error.empty());
    }
}

}  // namespace
