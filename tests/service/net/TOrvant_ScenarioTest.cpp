/*
 * Checks how a scenario reply becomes a list of ad queues, and what is answered when it cannot be
 * read. ReadQueues does the strict reading and the filtering by used ad types. ParseScenario
 * returns its queues if that works and otherwise turns to the queues stored in the prefs, with a
 * warning unless the caller marks the text as a default. The tests without the fixture cover the
 * functions that need no engine; the others need its store, log and reports.
 */
#include "service/net/TOrvant_Scenario.h"

#include "service/net/ReplyFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using service::AdTypesInUse;
using service::EAdUnitType;
using service::TOrvant_Scenario;
using service::TQueue;

namespace {

using TOrvant_ScenarioTest = net_testing::ReplyFixture;

// The flags stand for banner, interstitial and reward, in the order of the queue types 0, 1 and 2.
constexpr AdTypesInUse kAll{true, true, true};
constexpr AdTypesInUse kBannerOnly{true, false, false};

// Each queue as "type:first rule id", to compare whole answers at a glance.
std::vector<std::string> Summary(const std::vector<TQueue>& queues) {
    std::vector<std::string> out;
    // A queue without rules shows "-" for the id, so {"A":1} becomes "1:-".
    for (const TQueue& q : queues)
        out.push_back(std::to_string(q.A) + ":" + (q.R.empty() ? "-" : std::to_string(q.R[0].U)));
    return out;
}

using Expect = std::vector<std::string>;

TEST(TOrvant_Scenario, ReadQueuesTakesTheFirstQueueOfEachUsedType) {
    struct Case {
        const char* text;
        AdTypesInUse used;
        Expect queues;
    };
    // The answer keeps the reply's order, so type 2 ahead of type 0 gives "2:3", "0:1". A second
    // queue of the same type is dropped, a missing A reads as 0, and unused or unknown types such
    // as 77 are passed over without failing the read.
    const Case cases[] = {
        {R"({"Q":[{"A":0,"R":[{"U":1}]},{"A":2,"R":[{"U":3}]}]})", kBannerOnly, {"0:1"}},
        {R"({"Q":[{"A":2,"R":[{"U":3}]},{"A":0,"R":[{"U":1}]}]})", kAll, {"2:3", "0:1"}},
        {R"({"Q":[{"A":1,"R":[{"U":5}]},{"A":1,"R":[{"U":6}]}]})", kAll, {"1:5"}},
        {R"({"Q":[{"A":3},{"A":4},{"A":-1},{"A":-2},{"A":77},{"A":1}]})", kAll, {"1:-"}},
        {R"({"Q":[{"R":[{"U":8}]}]})", kAll, {"0:8"}},
        {R"({"Q":[]})", kAll, {}},
        {R"({"Q":null,"G":{}})", kAll, {}},
        {"{}", AdTypesInUse{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<TQueue> queues;
        std::string error;
        ASSERT_TRUE(TOrvant_Scenario::ReadQueues(c.text, c.used, queues, error)) << c.text;
        EXPECT_EQ(Summary(queues), c.queues) << c.text;
    }
    for (const char* bad :
         {"", "[", R"({"Q":{}})", R"({"Q":[5]})", R"({"Q":[null]})", R"({"Q":[{"A":"0"}]})",
          R"({"Q":[{"A":0,"R":{}}]})", R"({"Q":[{"A":0,"R":[{"L":"-1"}]}]})",
          R"({"Q":[{"A":0,"R":[{"B":{}}]}]})"}) {
        // Starts with one queue in the list, so a failed read has to empty it and not merely leave
        // it untouched.
        std::vector<TQueue> queues{TQueue{}};
        std::string error;
        EXPECT_FALSE(TOrvant_Scenario::ReadQueues(bad, kAll, queues, error)) << bad;
        EXPECT_TRUE(queues.empty()) << bad;
    }
}

TEST(TOrvant_Scenario, IsUsedAdTypeAnswersOnlyTheThreeSettings) {
    const AdTypesInUse rewardOnly{false, false, true};
    EXPECT_FALSE(TOrvant_Scenario::IsUsedAdType(EAdUnitType::_BANNER, rewardOnly));
    EXPECT_FALSE(TOrvant_Scenario::IsUsedAdType(EAdUnitType::_INTERSTITIAL, rewardOnly));
    EXPECT_TRUE(TOrvant_Scenario::IsUsedAdType(EAdUnitType::_REWARD, rewardOnly));
    // All three flags are on here, so the refusal comes from the type itself.
    for (auto t : {EAdUnitType::_SELECT, EAdUnitType::_ALL, EAdUnitType::_GAME_TOP,
                   EAdUnitType::_GAME_LIST, EAdUnitType::_ERROR})
        EXPECT_FALSE(TOrvant_Scenario::IsUsedAdType(t, kAll)) << t;
}

TEST(TOrvant_Scenario, Utf16LengthCountsSurrogatePairsTwice) {
    // Sequences of two and three bytes count as one unit each. The four-byte one takes two, and
    // the "!" makes it 3.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"{}", 2}, {"\xC3\xA9", 1}, {"\xE2\x82\xAC", 1}, {"\xF0\x9F\x9A\x97!", 3}};
    for (const auto& [text, units] : cases)
        EXPECT_EQ(TOrvant_Scenario::Utf16Length(text), units) << text;
}

TEST_F(TOrvant_ScenarioTest, AReadableReplyAnswersItsQueuesWithoutTheStore) {
    // The interstitial type asked for does not filter a readable reply: the banner queue comes
    // back, and type 2 is missing only because kBannerOnly leaves it out.
    auto queues = TOrvant_Scenario::ParseScenario(
        EAdUnitType::_INTERSTITIAL, R"({"Q":[{"A":0,"R":[{"U":1}]},{"A":2,"R":[{"U":3}]}]})", false,
        kBannerOnly);
    EXPECT_EQ(Summary(queues), Expect{"0:1"});
    EXPECT_TRUE(reports.warnings.empty());
}

TEST_F(TOrvant_ScenarioTest, AnUnreadableReplyFallsBackToTheStoredQueues) {
    struct Case {
        EAdUnitType::E type;
        AdTypesInUse used;
        Expect queues;
    };
    // The first-run queues each have one rule with id 0.
    const Case cases[] = {
        {EAdUnitType::_INTERSTITIAL, kAll, {"1:0"}},
        {EAdUnitType::_INTERSTITIAL, kBannerOnly, {}},
        {EAdUnitType::_ALL, kAll, {"0:0", "1:0", "2:0"}},
        {EAdUnitType::_ALL, AdTypesInUse{true, false, true}, {"0:0", "2:0"}},
        {EAdUnitType::_SELECT, kAll, {}},
        {EAdUnitType::_GAME_TOP, kAll, {}},
        {EAdUnitType::_GAME_LIST, kAll, {}},
        {EAdUnitType::_ERROR, kAll, {}},
    };
    for (const Case& c : cases) {
        // The second text is valid JSON with a string as rule id, which has to lead to the same
        // fallback as an empty text.
        for (const char* text : {"", R"({"Q":[{"A":1,"R":[{"U":"x"}]}]})"}) {
            auto queues = TOrvant_Scenario::ParseScenario(c.type, text, false, c.used);
            EXPECT_EQ(Summary(queues), c.queues) << c.type << " " << text;
        }
    }
    // Each case runs two texts, and each run warns, even where the fallback has no queue to offer.
    EXPECT_EQ(reports.warnings.size(), 2 * std::size(cases));
}

TEST_F(TOrvant_ScenarioTest, TheFallbackIsReportedUnlessDefault) {
    // Six units up to the opening quote, two for the four-byte character and one for the closing
    // quote make 9; counting bytes would give 11.
    const std::string text = "{\"Q\":\"\xF0\x9F\x9A\x97\"";  // broken: 9 UTF-16 units
    // The third argument marks the text as a default, which silences the warning.
    TOrvant_Scenario::ParseScenario(EAdUnitType::_BANNER, text, true, kAll);
    EXPECT_TRUE(reports.warnings.empty());

    auto queues = TOrvant_Scenario::ParseScenario(EAdUnitType::_BANNER, text, false, kAll);
    EXPECT_EQ(Summary(queues), Expect{"0:0"});
    ASSERT_EQ(reports.warnings.size(), 1u);
    const auto& w = reports.warnings[0];
    EXPECT_EQ(w[0], "TOrvant_Scenario");
    EXPECT_EQ(w[1], "ParseScenario : _BANNER");
    EXPECT_EQ(w[2], "402");
    EXPECT_TRUE(w[3].ends_with(" :: _json.count = 9")) << w[3];
    EXPECT_TRUE(reports.errors.empty());
}

TEST_F(TOrvant_ScenarioTest, ABrokenStoredQueueIsSkippedAndLogged) {
    engine->prefs().SetString("mk_scenarioRules_Interstitial", "{broken");
    auto queues = TOrvant_Scenario::ParseScenario(EAdUnitType::_ALL, "", true, kAll);
    // Only the interstitial queue drops out; the banner and reward queues around it are still
    // answered. The log line comes even though the default flag is set.
    EXPECT_EQ(Summary(queues), (Expect{"0:0", "2:0"}));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "the stored Interstitial queue cannot be read"));
}

}  // namespace
