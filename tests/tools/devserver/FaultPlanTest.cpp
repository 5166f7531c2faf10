/*
 * Checks which rule a fault plan picks for a path and attempt number, and which rule texts the
 * parser accepts or refuses with a message.
 */
#include "tools/devserver/FaultPlan.h"

#include <gtest/gtest.h>

namespace {

using devserver::FaultKind;
using devserver::FaultPlan;
using devserver::FaultRule;

TEST(FaultPlan, RulesCoverTheirAttemptsAndLaterRulesWin) {
    FaultPlan plan;
    plan.Add({"/a", FaultKind::Status500, 1, 2, 0, ""});
    // The first rule covers attempts 1 and 2 and this one only attempt 2, so both match there and
    // the later one must win.
    plan.Add({"/a", FaultKind::Empty, 2, 1, 0, ""});
    EXPECT_EQ(plan.For("/a", 1)->kind, FaultKind::Status500);
    EXPECT_EQ(plan.For("/a", 2)->kind, FaultKind::Empty);
    EXPECT_FALSE(plan.For("/a", 3));
    EXPECT_FALSE(plan.For("/b", 1));
    // A count of 0 leaves the rule open-ended: it starts at attempt 3 and still holds at attempt
    // 1000.
    plan.Add({"/b", FaultKind::Stall, 3, 0, 0, ""});
    EXPECT_FALSE(plan.For("/b", 2));
    EXPECT_TRUE(plan.For("/b", 1000));
    plan.Clear();
    EXPECT_FALSE(plan.For("/a", 1));
}

TEST(FaultPlan, ParsesRulesAndRejectsMalformedOnes) {
    std::string error;
    auto rule = FaultRule::Parse(
        R"({"path":"/x/api/gs","fault":"delay","first":2,"count":3,"delayMs":50})", error);
    ASSERT_TRUE(rule) << error;
    EXPECT_EQ(rule->kind, FaultKind::Delay);
    EXPECT_EQ(rule->first, 2);
    EXPECT_EQ(rule->count, 3);
    EXPECT_EQ(rule->delayMs, 50);
    auto reply =
        FaultRule::Parse(R"({"path":"/e","fault":"reply","body":"{\"Result\":2}"})", error);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{\"Result\":2}");

    const char* bad[] = {
        "",
        "[]",
        "{not json",
        R"({"fault":"500"})",
        R"({"path":"x","fault":"500"})",
        R"({"path":"/x"})",
        R"({"path":"/x","fault":"explode"})",
        R"({"path":"/x","fault":"500","first":-1})",
        R"({"path":"/x","fault":"500","count":"2"})",
        R"({"path":"/x","fault":"500","delayMs":1.5})",
        R"({"path":"/x","fault":"reply","body":3})",
    };
    for (const char* text : bad) {
        // Cleared each round, so a message left by the previous text can't satisfy the second
        // check.
        error.clear();
        EXPECT_FALSE(FaultRule::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
